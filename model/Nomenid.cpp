/*
 * Steps an identifier to the next position of its kind and works out its parent. setNextSequential
 * chooses the walk by the innermost kind: boards, processors and cards have their own, and the
 * rest follow CompMaxTbl, stepping the parent when a child's positions run out. The walks change
 * the identifier in place, while setupParent returns a new one. The cassette walk also reads the
 * presence table, so its path depends on what the last fill found.
 */
#include "model/Nomenid.h"

#include "model/Error.h"
#include "model/PlatformInfo.h"

void NomenId::logNoParentLevel(std::string_view operation) const {
  logInternal(Warning, "NomenId::", operation, "(): depth = ", reportedDepth(), "(less than 2)");
}

int NomenId::getParentPos() const {
  return hasParentLevel("getParentPos") ? getPos(depth_ - 2) : -1;
}

// The new position is not checked against a limit, so a board walk runs on past the last expander.
void NomenId::setNextParent() {
  if (hasParentLevel("setNextParent")) {
    ++levels_[depth_ - 2].pos;
  }
}

void NomenId::setNextSequential() {
  const MoId_t kind = getMoid();
  if (MoId::isSysBoardMoid(kind)) {
    setNextParent();
  } else if (kind == PROC_MO) {
    nextProc();
  } else if (kind == PAROLI_MO) {
    nextOpticalCard();
  } else if (kind == PCI_C_MO) {
    nextPciCard();
  } else if (isValid()) {
    nextByMaxima();
  }
}

// Every expander is walked as if it held a CPU board and a dual-CPU board.
void NomenId::nextProc() {
  // The last processor of expander 3's CPU board is followed by 3.1.0, and the last of that
  // dual-CPU board by 4.0.0. At the very end the identifier stays unchanged, so a caller has to
  // count its steps.
  const int exb = getPos(0);
  const bool onCpuBoard = getMoid(1) == CPU_B_MO;
  if (getPos() != MoId::numProcsOn(onCpuBoard ? CPU_B_MO : DUALCPU_MO) - 1) {
    ++levels_[depth_ - 1].pos;
  } else if (onCpuBoard) {
    *this = makeProc(exb, 1, DUALCPU_MO, 0);
  } else if (exb != kNumExpanders - 1) {
    *this = makeProc(exb + 1, 0, CPU_B_MO, 0);
  }
}

// The walk starts on an optical position, and steps only onto others.
void NomenId::nextOpticalCard() {
  // Position 0 has index 0, so next is 1 and leads to position 2; from there next is 2, and the
  // walk goes to position 0 on the next expander.
  const int next = opticalIndexOf(getPos()) + 1;
  *this = next < kOpticalCardsPerBoard
              ? makeParoliBoard(*this).child(PAROLI_MO, kOpticalPositions[next])
              : makeParoliCard(getPos(0) + 1, kOpticalPositions[0]);
}

void NomenId::nextPciCard() {
  if (getPos() != kCardsPerBoard - 1) {
    ++levels_[depth_ - 1].pos;
    return;
  }
  // The board's kind may differ from one expander to the next, so it is looked up anew; an absent
  // board is walked as a Qpci board. Building with child rather than makePciCard keeps the kind
  // PCI_C_MO at position 0, even where a Qpci board has an optical card.
  const int exb = getPos(0) + 1;
  const DevPres& presence = PlatformInfo::presence();
  const MoId_t board = presence.isS1Present(exb) ? presence.getS1Type(exb) : QPCI_MO;
  *this = NomenId(board, exb, 1).child(PCI_C_MO, 0);
}

void NomenId::nextByMaxima() {
  const MoId_t kind = getMoid();
  const int next = getPos() + 1;
  // A kind without a row gets -1 for both maxima, which no next position equals, so it is never
  // stopped. A single-level kind stops only where both maxima equal the next position.
  const auto maxima = entryOr(PlatformInfo::CompMaxTbl, kind, {});
  if (next == maxima.perParent && depth_ >= 2) {
    NomenId parent = firstLevels(depth_ - 1);
    parent.setNextSequential();
    *this = parent.child(kind, 0);
  } else if (next != maxima.perParent || next != maxima.total) {
    levels_[depth_ - 1].pos = next;
  }
}

NomenId NomenId::setupParent() const {
  if (!isValid()) {
    logInternal(Warning, "NomenId::setupParent(): Invalid Nomenid. depth = ", reportedDepth());
    return {};
  }
  const MoId_t kind = getMoid();
  if (kind == SYSTEM_MO) {
    return {};
  }
  // A controller's part is no child in the containment table.
  if (kind == SCPART_MO) {
    return makeSc(getPos());
  }
  if (const MoId_t parent = PlatformInfo::singleParentOf(kind); parent != NO_MO) {
    return single(parent, 0);
  }
  // This only warns: with one level, the return below keeps none, so the caller gets an invalid
  // identifier.
  if (depth_ < 2) {
    logInternal(Warning, "NomenId::setupParent(): Invalid depth (<2). depth = ", depth_);
  }
  return firstLevels(depth_ - 1);
}
