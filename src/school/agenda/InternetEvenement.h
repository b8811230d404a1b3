#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/FamilleEvenementAgenda.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenresInternet.h"

#include <QString>
#include <cstdint>

// An agenda event published to the school's community.
struct TypeInternetEvenement {
    uint32_t Ident;
    QString Titre;
    TDateTime DateHeureDebut;
    TDateTime DateHeureFin;
    bool SansHoraire; // a whole-day event: the times are not shown
    QString Commentaire;
    bool Publie;
    TypeGenreInternetEvenement Genre;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // the author, by GenreIndividu; 0 allowed
    bool Verrouille;
    uint32_t NumeroRessourceAgenda; // the council or meeting it stands for, by Genre; 0 allowed
    uint32_t NumeroFamille;         // 0 allowed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetEvenement, TAV_CHAMP(Ident), TAV_CHAMP(Titre),
                             TAV_CHAMP_DATE(DateHeureDebut), TAV_CHAMP_DATE(DateHeureFin),
                             TAV_CHAMP(SansHoraire), TAV_CHAMP(Commentaire), TAV_CHAMP(Publie),
                             TAV_CHAMP(Genre), TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(Verrouille), TAV_CHAMP(NumeroRessourceAgenda),
                             TAV_CHAMP(NumeroFamille))

class TXiInternetEvenement_Base : public TXiClientServeur<TypeInternetEvenement> {
    TAV_CLASSE_XI(TXiInternetEvenement_Base, TXiClientServeur_)
public:
    // Councils, meetings and authors are reached through the genre associations; only the
    // families are read.
    TXiInternetEvenement_Base(TXiClientServeur_ &AConseils, TXiFamilleEvenementAgenda &AFamilles,
                              TXiClientServeur_ &AInspecteurs, TXiClientServeur_ &APersonnels,
                              TXiClientServeur_ &AProfesseurs, TXiClientServeur_ &ARencontres);

    void DeclarerReferencements() override;

protected:
    TXiFamilleEvenementAgenda &FFamilles;
    TIndexComparaison<TypeInternetEvenement> *FIndexDebut;
    TIndexComparaison<TypeInternetEvenement> *FIndexGenreDebut;
    TIndexComparaison<TypeInternetEvenement> *FIndexPublie;
    TIndexComparaison<TypeInternetEvenement> *FIndexGenreRessource;
    TIndexComparaison<TypeInternetEvenement> *FIndexFamille;
    TIndexComparaison<TypeInternetEvenement> *FIndexAuteur;
};

class TXiInternetEvenement : public TXiInternetEvenement_Base {
    TAV_CLASSE_XI(TXiInternetEvenement, TXiInternetEvenement_Base)
public:
    using TXiInternetEvenement_Base::TXiInternetEvenement_Base;

    // An ordinary event of the establishment's family (0 when there is none).
    void ValeursParDefautDe(TypeInternetEvenement &ARecord) const override;

    TCardinalDynArray EvenementsDeFamille(uint32_t AFamille) const;
    TCardinalDynArray EvenementsDAuteur(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray EvenementsSelonPublication(bool APublie) const;
    TCardinalDynArray EvenementsPublies() const { return EvenementsSelonPublication(true); }
    // By start.
    TCardinalDynArray EvenementsDeGenre(TypeGenreInternetEvenement AGenre) const;
    TCardinalDynArray EvenementsConseilsDeClasse() const {
        return EvenementsDeGenre(GIE_ConseilDeClasse);
    }
    bool EstPublie(uint32_t AEvenement) const;
    uint32_t FamilleDEvenement(uint32_t AEvenement) const;
    // The family's colour; the families' default without event or family.
    TColor CouleurDEvenement(uint32_t AEvenement) const;
    QString CommentaireDEvenement(uint32_t AEvenement) const;
    TDateTime DateHeureDebutDEvenement(uint32_t AEvenement) const;
    // The title under which the agenda shows council events.
    static QString LibelleConseilDeClasse();
};
