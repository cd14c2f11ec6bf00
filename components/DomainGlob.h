#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Records.h"
#include "platform/ZphUtil.h"

// What is shared about domains, and outlasts a fill.
class DomainGlob {
 public:
  static constexpr Words<kNumDomains> domainId{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                               "J", "K", "L", "M", "N", "O", "P", "Q", "R"};

  static constexpr int kBothSupportBoards = 3;
  static constexpr Words<4> DynamicBusStr{"UNCONFIGURED", "CSB0", "CSB1", "BOTH"};

  // By POST status.
  static constexpr Words<14> postDisplayStr{
      "UNKNOWN",       "OK",       "DISABLED", "UNDEFINED",   "DISABLED",
      "MISCONFIGURED", "FAIL-KRF", "FAIL",     "BLACKLISTED", "REDLISTED",
      "DISABLED",      "DISABLED", "OK",       "LOCKSTEP"};

  // How many stop events each domain has had since the module was loaded or the count was reset.
  using StopCounts = std::array<std::int64_t, kNumDomains>;
  // Only the domains' stop events and resetStopCountCC write them.
  static StopCounts domainStop;
  static StopCounts recordStop;

  static void setDomainStop(qx_DomainID domain) { ++domainStop[domain]; }
  static void setRecordStop(qx_DomainID domain) { ++recordStop[domain]; }
  static void resetDomainStop(qx_DomainID domain);
  static void resetRecordStop(qx_DomainID domain);

  static void postToString(qx_prdrsv code, std::string& text) {
    text += wordOf(postDisplayStr, code);
  }

  // The port's record, or null; and in status, the POST status of its board, from the same domain.
  // The record is that of the domain that claims the port, if that domain can give it, or else of
  // the first that can. Null also when that record lists the port with another type than the one
  // asked for (kAnyPort takes any). Valid until that domain next reads its POST record.
  static const qx_prd* getPort(int exb, int port, int type, qx_prdrsv& status);
};
