#pragma once

#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/OrigineCreationPoleDisciplinaire.h"

#include <QString>
#include <cstdint>

// A disciplinary pole: teaching grouped under one label. Its teachers and coordinators are
// relation rows of the teachers' area.
struct TypePoleDisciplinaire {
    uint32_t Ident;
    TypeOrigineCreationPoleDisciplinaire OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePoleDisciplinaire, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiPoleDisciplinaire_Base : public TXiClientServeur<TypePoleDisciplinaire> {
    TAV_CLASSE_XI(TXiPoleDisciplinaire_Base, TXiClientServeur_)
public:
    TXiPoleDisciplinaire_Base();

protected:
    TIndexComparaison<TypePoleDisciplinaire> *FIndexLibelle;
    // Each predefined origin once; user poles left out.
    TIndexComparaison<TypePoleDisciplinaire> *FIndexOrigine;
};

// Only the empty pole is protected: the exploration poles may be changed and deleted.
class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base {
    TAV_CLASSE_XI(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)
public:
    TXiPoleDisciplinaire() = default;

    // A user's pole.
    void ValeursParDefautDe(TypePoleDisciplinaire &ARecord) const override;

    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // The predefined pole of AOrigine; 0 for the user's origin or an absent row.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationPoleDisciplinaire AOrigine) const;

    // 0 until the stored form's initial rows set it; follows rollbacks, 0 after Vider or once
    // its row is deleted.
    uint32_t NumeroPoleVide() const { return FPoleVide; }
    void SetNumeroPoleVide(uint32_t ANumero) { FPoleVide = ANumero; }

private:
    TCelluleTransactionnelle FPoleVide{*this};
};
