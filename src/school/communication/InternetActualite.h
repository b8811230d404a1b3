#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/InternetCategorie.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// A news item: an information or a survey, published over a range of days.
struct TypeInternetActualite {
    uint32_t Ident;
    uint32_t NumeroCategorie; // required
    QString Titre;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin; // the last day of publication
    bool InfoPubliee;
    bool ReponseAnonyme;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu;    // the author, in the table of GenreIndividu; 0 allowed
    QString AliasDestinataires; // shown in place of the recipients
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetActualite, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCategorie),
                             TAV_CHAMP(Titre), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateDePublicationDebut),
                             TAV_CHAMP_DATE(DateDePublicationFin), TAV_CHAMP(InfoPubliee),
                             TAV_CHAMP(ReponseAnonyme), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(AliasDestinataires))

class TXiInternetActualite_Base : public TXiClientServeur<TypeInternetActualite> {
    TAV_CLASSE_XI(TXiInternetActualite_Base, TXiClientServeur_)
public:
    // The authors' tables are reached through the authors' genre association.
    TXiInternetActualite_Base(TXiInternetCategorie &ACategories, TXiPersonnel &APersonnels,
                              TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiInternetCategorie &FCategories;
    TIndexComparaison<TypeInternetActualite> *FIndexPublication;
    TIndexComparaison<TypeInternetActualite> *FIndexCategorie;
    TIndexComparaison<TypeInternetActualite> *FIndexAuteur;
};

class TXiInternetActualite : public TXiInternetActualite_Base {
    TAV_CLASSE_XI(TXiInternetActualite, TXiInternetActualite_Base)
public:
    using TXiInternetActualite_Base::TXiInternetActualite_Base;

    bool EstReponseAnonyme(uint32_t ANumero) const;
    TCardinalDynArray ActualitesDeCategorie(uint32_t ACategorie) const;
    TCardinalDynArray ActualitesDAuteur(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre) const;
};
