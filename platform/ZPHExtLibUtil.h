#pragma once

#include "platform/Records.h"

// Brings the library's records into the empty state in which it expects to be handed them.
class ZPHExtLibUtil {
 public:
  static void initManRec(qx_ManRec& record);
  static void initShowDomainInfo(qx_ShowDomainInfo& info);
  // Releases the library's texts, and resets the record.
  static void freeShowDomainInfo(qx_ShowDomainInfo& info);
  static void initShowDomainError(qx_ShowDomainError& error);
  static void initSigState(qx_sig_state& state);
  static void initPrd(qx_prd& port);
  static void intiGdcd(qx_gdcd& record);
};
