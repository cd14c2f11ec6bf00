// Judges readings against limits. The host brings the temperature or voltage; a current is our own.
#include "boards/ProcSysBoard.h"
#include "cache/CacheInterface.h"
#include "cache/QuerySteps.h"
#include "sensors/Current.h"
#include "sensors/ThreshCompsBoard.h"

namespace {

using Verdict = ThreshGlob::Verdict;

constexpr std::string_view kPrefix = "CacheInterface::boardThreshLevel() -- ";
constexpr std::string_view kProcPrefix = "CacheInterface::boardThreshLevel -- ";

// Hands the processor's board to the judgement, or refuses in the judgement's own words. The parser
// puts every processor on a board that can carry one.
int judgeOnBoard(const NomenId& id, std::string_view notProc, std::string_view noBoard,
                 const auto& judgement) {
  if (id.getMoid() != PROC_MO) {
    return refuse(kProcPrefix, notProc);
  }
  const auto* board = Managers::find<ProcSysBoard>(NomenId::makeProcBoard(id));
  if (board == nullptr) {
    return refuse(kProcPrefix, noBoard);
  }
  judgement(*board);
  return SUCCESS;
}

int judgeCoreVoltage(const NomenId& id, double reading, Verdict& verdict) {
  return judgeOnBoard(
      id, "don;t have proc number for PROC_CORE", "can't get containing systemBoard",
      [&](const ProcSysBoard& board) { verdict = board.procVoltThresh(id.getPos(), reading); });
}

int judgeProcTemperature(const NomenId& id, double reading, Verdict& verdict) {
  return judgeOnBoard(id, "not a proc board for PROC", "can't get containing system board",
                      [&](const ProcSysBoard& board) {
                        verdict = board.getThreshLevel(
                            board.isTarvoPP() ? ThreshGlob::PROC_PLUS : ThreshGlob::PROC, reading);
                      });
}

int judgeByBoardType(std::string_view boardType, ThreshGlob::ThreshComp_t comp, double reading,
                     Verdict& verdict) {
  const MoId_t kind = MoId::named(boardType);
  const ThreshCompsBoard* limits = ThreshGlob::threshCompsBoard.of(kind);
  if (limits == nullptr) {
    return refuse(kPrefix, "modBoardType ", boardType,
                  kind == NO_MO ? " is not valid" : " is not a board ");
  }
  verdict = limits->threshLevel(comp, reading);
  return SUCCESS;
}

int judge(const NomenId& id, std::string_view boardType, std::string_view compType, double reading,
          Verdict& verdict) {
  const auto index = indexOf(ThreshGlob::threshCompName, compType);
  if (!index) {
    return refuse(kPrefix, "compType ", compType, " is not not valid");
  }
  switch (const auto comp = static_cast<ThreshGlob::ThreshComp_t>(*index)) {
    case ThreshGlob::PROC_CORE:
      return judgeCoreVoltage(id, reading, verdict);
    case ThreshGlob::PROC:
      return judgeProcTemperature(id, reading, verdict);
    default:
      return judgeByBoardType(boardType, comp, reading, verdict);
  }
}

}  // namespace

int CacheInterface::boardThreshLevel(std::string_view id, std::string_view boardType,
                                     std::string_view compType, double reading, Verdict& verdict) {
  verdict = {};
  return withId(id, [&](const NomenId& comp) {
    const bool onBoard = comp.getMoid() == PROC_MO || comp.getMoid() == PAROLI_MO;
    if (onBoard) {
      boardType = MoId::moidName[comp.getParentMoid()];
    }
    const auto readPower = onBoard ? partPower : boardPower;
    return whenPowered(readPower(comp, "boardThreshLevel", Unreported::IsOff), verdict,
                       {.level = ThreshGlob::NORMAL, .rule = "ok"},
                       [&] { return judge(comp, boardType, compType, reading, verdict); });
  });
}

int CacheInterface::currentStatus(std::string_view id, std::string_view currentType, int probe,
                                  bool& good, std::string& tolerance) {
  constexpr std::string_view kCurrentPrefix = "CacheInterface::currentStatus() -- ";
  const auto current = indexOf(CurrentGlob::currentCompName, currentType);
  if (!current) {
    return refuse(kCurrentPrefix, currentType, " is not valid");
  }
  return withId(id, [&](const NomenId& comp) -> int {
    Board::PowerState_t power = Board::PowerUnknown;
    if (readFrom(comp, &Board::getPowerState, power, "currentStatus", "board") != SUCCESS) {
      return INVALID_ARG_E;
    }
    if (power != Board::PowerOn) {
      good = true;
      tolerance = '0';
      return SUCCESS;
    }
    const auto* board = Managers::find<CurrentBoard>(comp);
    if (board == nullptr) {
      return refuse(kCurrentPrefix, id, " is not a CurrentBoard");
    }
    return board->isCurrentError(static_cast<CurrentGlob::CurrentComp_t>(*current), probe, good,
                                 tolerance);
  });
}
