#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// The personal note of one individual, shown on his home page.
struct TypePostit {
    uint32_t Ident;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // in the table of GenreIndividu; 0 allowed
    QString Contenu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePostit, TAV_CHAMP(Ident), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(Contenu))

class TXiPostit_Base : public TXiClientServeur<TypePostit> {
    TAV_CLASSE_XI(TXiPostit_Base, TXiClientServeur_)
public:
    // The owners' tables are reached through the authors' genre association.
    TXiPostit_Base(TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypePostit> *FIndexIndividu; // unique
};

class TXiPostit : public TXiPostit_Base {
    TAV_CLASSE_XI(TXiPostit, TXiPostit_Base)
public:
    using TXiPostit_Base::TXiPostit_Base;

    // 0 when the individual has no note.
    uint32_t NumeroDePostit(uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenreIndividu) const;
    // Empty when the individual has no note.
    QString ContenuDePostit(uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenreIndividu) const;
};
