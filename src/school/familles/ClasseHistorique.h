/*
 * Declares the record of a past class and its table. The base class holds the indexes and the link
 * to the levels; the derived class inherits its constructor and adds searches by name that return
 * a row number, which GetNom turns back into a name.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"

#include <QString>
#include <cstdint>

// A class of an earlier year that the current base no longer holds, named by its results.
struct TypeClasseHistorique {
    uint32_t Ident;
    QString Nom;           // unique
    uint32_t NumeroNiveau; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeClasseHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NumeroNiveau))

class TXiClasseHistorique_Base : public TXiClientServeur<TypeClasseHistorique> {
    TAV_CLASSE_XI(TXiClasseHistorique_Base, TXiClientServeur_)
public:
    explicit TXiClasseHistorique_Base(TXiNiveau &ANiveaux);

    void DeclarerReferencements() override;

protected:
    // Held by reference and not owned: the level table must outlive this one.
    TXiNiveau &FNiveaux;
    TIndexComparaison<TypeClasseHistorique> *FIndexNom;
    TIndexComparaison<TypeClasseHistorique> *FIndexNomSansCasse;
    TIndexComparaison<TypeClasseHistorique> *FIndexNiveau;
};

class TXiClasseHistorique : public TXiClasseHistorique_Base {
    TAV_CLASSE_XI(TXiClasseHistorique, TXiClasseHistorique_Base)
public:
    using TXiClasseHistorique_Base::TXiClasseHistorique_Base;

    uint32_t NumeroDeNom(const QString &ANom) const;
    // With AIgnorerCasseEtAccents false, case and accents count in the comparison.
    uint32_t TrouverNumero(const QString &ANom, bool AIgnorerCasseEtAccents) const;
    QString GetNom(uint32_t ANumero) const;
};
