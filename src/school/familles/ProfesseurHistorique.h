/*
 * Describes a past teacher as a name pair plus an optional title, and the table that stores such
 * rows. The base class holds the indexes and the link to the titles, while the derived class adds
 * the lookups that go from a name to a row number.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/Civilite.h"

#include <QString>
#include <cstdint>

// A teacher of an earlier year that the current base no longer holds.
struct TypeProfesseurHistorique {
    uint32_t Ident;
    QString Nom; // with Prenom, unique
    QString Prenom;
    uint32_t NumeroCivilite; // 0 = none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProfesseurHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(NumeroCivilite))

class TXiProfesseurHistorique_Base : public TXiClientServeur<TypeProfesseurHistorique> {
    TAV_CLASSE_XI(TXiProfesseurHistorique_Base, TXiClientServeur_)
public:
    // ACivilites is kept by reference, so it must outlive this table.
    explicit TXiProfesseurHistorique_Base(TXiCivilite &ACivilites);

    void DeclarerReferencements() override;

protected:
    TXiCivilite &FCivilites;
    // Exact names; the unique one of the three.
    TIndexComparaison<TypeProfesseurHistorique> *FIndexNomPrenom;
    TIndexComparaison<TypeProfesseurHistorique> *FIndexNomPrenomSansCasse;
    TIndexComparaison<TypeProfesseurHistorique> *FIndexCivilite;
};

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
    TAV_CLASSE_XI(TXiProfesseurHistorique, TXiProfesseurHistorique_Base)
public:
    using TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base;

    // Exact spelling only: same as TrouverNumero with false.
    uint32_t NumeroDeNomPrenom(const QString &ANom, const QString &APrenom) const;
    uint32_t TrouverNumero(const QString &ANom, const QString &APrenom,
                           bool AIgnorerCasseEtAccents) const;
};
