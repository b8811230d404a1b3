/*
 * Declares the digital textbook record and its table. Each row belongs to one teacher, and that
 * link is the only one the table declares and the only field it indexes, so finding a textbook by
 * title or EAN is not offered here.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/professeurs/Professeur.h"

#include <QString>
#include <cstdint>

// A digital textbook of a teacher.
struct TypeIManuel {
    uint32_t Ident;
    uint32_t NumeroProfesseur; // required
    QString Titre;
    QString EAN;
    QString UrlCouverture;
    bool ExistePourEleves;
    TDateTime DateDernierEnvoi;
    int32_t Statut;
};
// The date goes through its own macro, TAV_CHAMP_DATE, unlike the other fields; keep this when
// editing the list.
TAV_INFO_TYPE_ENREGISTREMENT(TypeIManuel, TAV_CHAMP(Ident), TAV_CHAMP(NumeroProfesseur),
                             TAV_CHAMP(Titre), TAV_CHAMP(EAN), TAV_CHAMP(UrlCouverture),
                             TAV_CHAMP(ExistePourEleves), TAV_CHAMP_DATE(DateDernierEnvoi),
                             TAV_CHAMP(Statut))

class TXiIManuel_Base : public TXiClientServeur<TypeIManuel> {
    TAV_CLASSE_XI(TXiIManuel_Base, TXiClientServeur_)
public:
    explicit TXiIManuel_Base(TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    // Must outlive this table, which keeps only a reference.
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeIManuel> *FIndexProfesseur;
};

class TXiIManuel : public TXiIManuel_Base {
    TAV_CLASSE_XI(TXiIManuel, TXiIManuel_Base)
public:
    using TXiIManuel_Base::TXiIManuel_Base;

    // Returns row numbers, to be read one by one for titles.
    TCardinalDynArray ManuelsDeProfesseur(uint32_t AProfesseur) const;
};
