#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// A review mark put on a homework-book entry, one per author and entry.
struct TypeVisaCahierDeTexte {
    uint32_t Ident;
    uint32_t NumeroCahierDeTexte; // required
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // by GenreIndividu; any number for the administration
    TDateTime DateVisa;
    QString Commentaire;
    bool SurCDTNonRempli; // given on an entry that was not filled in
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeVisaCahierDeTexte, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroCahierDeTexte), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP_DATE(DateVisa),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(SurCDTNonRempli))

class TXiVisaCahierDeTexte_Base : public TXiClientServeur<TypeVisaCahierDeTexte> {
    TAV_CLASSE_XI(TXiVisaCahierDeTexte_Base, TXiClientServeur_)
public:
    // The authors' tables are reached through the genre association.
    TXiVisaCahierDeTexte_Base(TXiCahierDeTexte &ACahiers, TXiInspecteurPedagogique &AInspecteurs,
                              TXiPersonnel &APersonnels);
    void DeclarerReferencements() override;

protected:
    TXiCahierDeTexte &FCahiers;
    using TIndex = TIndexComparaison<TypeVisaCahierDeTexte>;
    TIndex *FIndexCahierIndividu; // unique
    TIndex *FIndexIndividu;
};

class TXiVisaCahierDeTexte : public TXiVisaCahierDeTexte_Base {
    TAV_CLASSE_XI(TXiVisaCahierDeTexte, TXiVisaCahierDeTexte_Base)
public:
    using TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base;

    uint32_t NumeroDeVisa(uint32_t AEntree, TypeGenreIndividuAuteur AGenre,
                          uint32_t AIndividu) const;
    // By author kind, then author.
    TCardinalDynArray NumerosDuCahierDeTexte(uint32_t AEntree) const;
    TCardinalDynArray NumerosDeIndividu(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    bool AUnVisa(uint32_t AEntree) const;
    // The entry's first visa in that order whose author is not an inspector; 0 when none.
    uint32_t PremierVisaHorsInspecteur(uint32_t AEntree) const;
    bool VisaHorsInspecteurSurCDTNonRempli(uint32_t AEntree) const;
    bool GetSurCDTNonRempli(uint32_t AVisa) const;
};
