#pragma once

#include "core/conteneurs/AssociationStringCardinal.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QString>

#include <cstdint>

// The ident counters of the base of origin, by name (the class name of a table's stored
// form): the highest identifier the base of origin had handed out in that table. Only
// non-zero counters are held: a name without one reads 0, and storing 0 removes it.
//
// Stream: the Boolean false of the serialisable objects, the number of counters as an
// Integer, then each name (String) and its value (Cardinal).
class TCompteurIdentBaseDOrigine : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TCompteurIdentBaseDOrigine, TObjetSerialisable)
public:
    explicit TCompteurIdentBaseDOrigine(bool AAutoLiberer = true);

    // Empties the counters first. A count of 0 or below reads no counter; a count the
    // stream cannot hold is refused (EReadError) before anything is allocated. A later
    // pair of the same name replaces an earlier one.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

    uint32_t ValeurDe(const QString &ANom) const { return FCompteurs->GetValeur(ANom); }
    void SetValeur(const QString &ANom, uint32_t AValeur) { FCompteurs->SetValeur(ANom, AValeur); }
    int32_t Nombre() const { return FCompteurs->Count(); }
    void Vider() { FCompteurs->Vider(); }

private:
    TPtr<TAssociationStringCardinal> FCompteurs;
};
