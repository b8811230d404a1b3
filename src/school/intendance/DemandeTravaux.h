#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/intendance/EtatAvancement.h"
#include "school/intendance/NatureTravaux.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/LieuIntendance.h"

#include <QString>
#include <cstdint>

class TXiLieuDossier;
class TXiPersonnel;
class TXiPersonnelHistorique;
class TXiProfesseur;
class TXiProfesseurHistorique;
class TXiSalle;

// A request for work on the premises, from an individual of the school.
struct TypeDemandeTravaux {
    uint32_t Ident;
    TDateTime DateDemande;
    TypeLieuIntendance Lieu; // a room (GLI_Salle) or a place of the places list
    uint32_t NumeroNature;   // 0 allowed
    TypeGenreIndividuAuteur GenreDemandeur;
    uint32_t NumeroDemandeur; // required
    QString Detail;
    TDateTime DateProgrammation;
    TypeEtatAvancement Etat;
    TDateTime DateRealisation;
    QString Commentaire;
    QString Remarque;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDemandeTravaux, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateDemande),
                             TAV_CHAMP(Lieu), TAV_CHAMP(NumeroNature), TAV_CHAMP(GenreDemandeur),
                             TAV_CHAMP(NumeroDemandeur), TAV_CHAMP(Detail),
                             TAV_CHAMP_DATE(DateProgrammation), TAV_CHAMP(Etat),
                             TAV_CHAMP_DATE(DateRealisation), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(Remarque))

class TXiDemandeTravaux_Base : public TXiClientServeur<TypeDemandeTravaux> {
    TAV_CLASSE_XI(TXiDemandeTravaux_Base, TXiClientServeur_)
public:
    // The rooms and places tables are reached through the place genres' association, the
    // requesters' through the authors'.
    TXiDemandeTravaux_Base(TXiLieuDossier &ALieux, TXiNatureTravaux &ANatures,
                           TXiPersonnel &APersonnels, TXiPersonnelHistorique &APersonnelsHisto,
                           TXiProfesseur &AProfesseurs, TXiProfesseurHistorique &AProfesseursHisto,
                           TXiSalle &ASalles);
    void DeclarerReferencements() override;

protected:
    TXiLieuDossier &FLieux;
    TXiNatureTravaux &FNatures;
    TXiPersonnel &FPersonnels;
    TXiPersonnelHistorique &FPersonnelsHisto;
    TXiProfesseur &FProfesseurs;
    TXiProfesseurHistorique &FProfesseursHisto;
    TXiSalle &FSalles;
    // Numbered as the request's keys are known; the fourth's twin, which nothing read, is
    // not kept.
    TIndexComparaison<TypeDemandeTravaux> *FIndexProgrammationLieu;    // 1
    TIndexComparaison<TypeDemandeTravaux> *FIndexDemandeLieu;          // 2
    TIndexComparaison<TypeDemandeTravaux> *FIndexDemandeDemandeur;     // 3
    TIndexComparaison<TypeDemandeTravaux> *FIndexRealisationDemandeur; // 4
    TIndexComparaison<TypeDemandeTravaux> *FIndexEtatDemande;          // 5
    TIndexComparaison<TypeDemandeTravaux> *FIndexEtatDemandeurDemande; // 6
    TIndexComparaison<TypeDemandeTravaux> *FIndexLieu;                 // 7
    TIndexComparaison<TypeDemandeTravaux> *FIndexNature;               // 8
    TIndexComparaison<TypeDemandeTravaux> *FIndexDemandeur;            // 9
};

class TXiDemandeTravaux : public TXiDemandeTravaux_Base {
    TAV_CLASSE_XI(TXiDemandeTravaux, TXiDemandeTravaux_Base)
public:
    using TXiDemandeTravaux_Base::TXiDemandeTravaux_Base;

    // Dated today, at no time of day, in no room.
    void ValeursParDefautDe(TypeDemandeTravaux &ARecord) const override;
    // Every existing request, whatever its state.
    bool EstSupprimable(uint32_t ANumero) const override;

    TCardinalDynArray DemandesDeLieu(uint32_t ALieu, TypeGenreLieuIntendance AGenre) const;
    TCardinalDynArray DemandesDeNature(uint32_t ANature) const;
    TCardinalDynArray DemandesDeDemandeur(uint32_t ADemandeur,
                                          TypeGenreIndividuAuteur AGenre) const;
    // Number 0 of the administration for a missing request.
    TypeIndividuAuteur Demandeur(uint32_t ADemande) const;
    TypeEnsembleCardinal DemandesDansEtats(const TypeEnsembleEtatsAvancement &AEtats) const;
    TypeEnsembleCardinal DemandesDeDemandeurDansEtats(const TypeEnsembleEtatsAvancement &AEtats,
                                                      const TypeIndividuAuteur &ADemandeur) const;
};
