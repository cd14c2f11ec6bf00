#pragma once

#include <string>
#include <string_view>

#include "model/Component.h"
#include "platform/Queries.h"

// How one class takes a failure to read its states or its FRU record. The host sees the
// messages, and no two classes word them quite alike.
struct StateWording {
  std::string_view prefix;
  std::string_view statesUnbound =
      "ComponentInfoInterfaces::getComponentState  -- NULL ptr from ZPH Ext Lib. ";
  std::string_view fruUnbound = "NULL ptr to FRUManRecInfoInterfaces::getFruManRec";
  std::string_view fruFailed =
      "FRUManRecInfoInterfaces::getFruManRec  -- Can't get FRU from ZPH Ext Lib. ";
  // Without the FRU entry point most classes store an empty record; some keep what they have.
  bool keepsFruIfUnbound = false;
};

// A field-replaceable unit: a component with a manufacturing record.
class FruComp : public Component {
 public:
  void setManData(const qx_ManRec& record);
  // Appends the nine values, with "--" for an empty one.
  void getFruProps(std::string& text) const;
  // Replaces the text.
  void getSerialStr(std::string& text) const;

 protected:
  // Resets each of the takers, then offers it every state that the library reports. Logs when
  // there are none to be had.
  static Outcome readStatesInto(const StateWording& wording, const qx_CompAddress& address,
                                auto&&... takers) {
    (takers.reset(), ...);
    const States states = queryStates(wording, address);
    for (const qx_State& state : states) {
      (takers.take(state), ...);
    }
    return states;
  }

  // A failed query keeps the earlier texts and gives EXTERNAL_E. A missing entry point is logged,
  // with the detail, and is no failure.
  int readFru(const StateWording& wording, const qx_CompAddress& address,
              std::string_view unboundDetail = {});

  // The usual setState. A failed state query ends it; a missing entry point does not.
  int readStatesThenFru(const StateWording& wording, const qx_CompAddress& address,
                        auto&&... takers) {
    return readStatesInto(wording, address, takers...).failed() ? EXTERNAL_E
                                                                : readFru(wording, address);
  }

  static States queryStates(const StateWording& wording, const qx_CompAddress& address);

 private:
  std::string partNumStr_;
  std::string serialNumStr_;
  std::string partSuffix1Str_;
  std::string partSuffix2Str_;
  std::string shortTextStr_;
  std::string longText1Str_;
  std::string longText2Str_;
  std::string manTimeStr_;
  std::string numCodeStr_;
};
