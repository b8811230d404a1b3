#pragma once

#include "core/objets/Interface.h"

#include <QString>
#include <cstdint>

// The progress object handed to long operations (reading and writing a base, compaction,
// reading the user's parameters). The modes are the progress object's own: an operation
// that changes it puts the previous one back.
struct IProgressionTraitement : IInterface {
    TAV_GUID("{3E346943-C9BA-44C4-A9ED-3B5094AFA8D2}")
    virtual int32_t GetMode() = 0;
    virtual void SetMode(int32_t AMode) = 0;
    virtual void SetTexte(const QString &ATexte) = 0;
    virtual void SetMaximum(int64_t AMaximum) = 0;
    virtual void Reinitialiser() = 0;
    virtual void Demarrer() = 0;
    virtual void SetPosition(int64_t APosition) = 0;
    // One step forward.
    virtual void Avancer() = 0;
    virtual void Arreter() = 0;
};

// Progress of a long computation, as wait windows and progress bars give it.
struct IProgressable : IInterface {
    TAV_GUID("{E57D0650-E704-4263-9663-C7D6D34DAC23}")
    // The total (a negative one: a bar without end); the position goes back to 0.
    virtual void InitialiserProgression(int32_t AMaximum) = 0;
    // APas steps forward, the total widened by AAjoutMaximum.
    virtual void Progresser(int32_t APas, int32_t AAjoutMaximum) = 0;
    virtual void SetTitre(const QString &ATitre) = 0;
    virtual int32_t GetValeur() = 0;
    virtual void SetValeur(int32_t AValeur) = 0;
    // Busy: the display is held and the cursor shows the wait.
    virtual void SetSablier(bool AActif) = 0;
};

// A progress that can also show a wait without steps.
struct IProgressableWait : IProgressable {
    TAV_GUID("{6E628B84-E3C5-41EE-B92E-2D17EAD08D60}")
    virtual void DebuterAttente(const QString &AMessage) = 0;
    virtual void TerminerAttente() = 0;
};
