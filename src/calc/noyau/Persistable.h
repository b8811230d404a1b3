#pragma once

class TBaseXi;

// Base of the calculation objects whose state may live in a base (relaxations, violation
// managers): the base they persist to, and whether requests must go to a server.
class TPersistable {
public:
    // ABase is not owned and may be nil.
    explicit TPersistable(TBaseXi *ABase) : FBasePersistance(ABase) {}
    virtual ~TPersistable() = default;

    TBaseXi *BasePersistance() const { return FBasePersistance; }
    // With a base: the answer of its remote link (ILienBaseDistante), false without one.
    // Without a base: whether the interlocutor manager provides a data server (kind 1).
    bool ClientBaseDistante() const;

private:
    TBaseXi *FBasePersistance;
};
