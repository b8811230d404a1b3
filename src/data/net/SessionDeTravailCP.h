#pragma once

#include "data/net/SessionDeTravail.h"

// No work session while the application works in consultation.
class TSessionDeTravailCP : public TNetSessionDeTravail {
    TAV_CLASSE(TSessionDeTravailCP, TNetSessionDeTravail)
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;

protected:
    // The consultation state is asked only once the inherited test accepts.
    bool PeutDebuter() const override;
};

// The server side's: neither while the base's command journal (its second switch) is on.
class TSessionDeTravailCPServeur : public TSessionDeTravailCP {
    TAV_CLASSE(TSessionDeTravailCPServeur, TSessionDeTravailCP)
public:
    using TSessionDeTravailCP::TSessionDeTravailCP;

protected:
    bool PeutDebuter() const override;
};
