/*
 * Puts the platform library's records into a known empty state, by zeroing them or by writing the
 * markers that stand for no value.
 */
#include "platform/ZPHExtLibUtil.h"

#include <cstdlib>
#include <initializer_list>

void ZPHExtLibUtil::initManRec(qx_ManRec& record) {
  record.manTime = 0;
  record.numCode = 0;
  // Only the first character of each text is cleared. That ends the string, but what follows it
  // stays in memory.
  for (char* text : {record.longText1, record.longText2, record.partNum, record.serialNum,
                     record.partSuffix1, record.partSuffix2, record.shortText}) {
    *text = '\0';
  }
}

void ZPHExtLibUtil::initShowDomainInfo(qx_ShowDomainInfo& info) {
  info = {-1, nullptr, nullptr, nullptr, kNoDomainState};
}

void ZPHExtLibUtil::freeShowDomainInfo(qx_ShowDomainInfo& info) {
  for (char* text : {info.text1, info.text2, info.stateText}) {
    std::free(text);
  }
  // Resetting after the frees leaves null pointers, so freeing the record twice does no harm.
  initShowDomainInfo(info);
}

void ZPHExtLibUtil::initShowDomainError(qx_ShowDomainError& error) {
  error = {.code = -1, .sigState = {0xffff, 0xff, 0xff}};
}

void ZPHExtLibUtil::initSigState(qx_sig_state& state) { state = {}; }

void ZPHExtLibUtil::initPrd(qx_prd& port) { port = {}; }

void ZPHExtLibUtil::intiGdcd(qx_gdcd& record) { record = {}; }
