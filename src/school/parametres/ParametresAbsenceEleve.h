#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/ParametresSelonPays.h"

#include <cstdint>

// How pupils' absences and lateness are recorded and counted. Setters carry 0 and 3 to
// 19, the numbers of the modification commands of base files; 1 and 2 belong to none.
#define TAV_PROPRIETES_AbsenceEleve(CHAMP, TABLEAU, X)                                             \
    CHAMP(X, 0, DemiJourneeBruteBulletin, TGenreBooleen, , )                                       \
    CHAMP(X, 3, PriseEnCompteCoursCalculDansDJ, TGenreBooleen, , )                                 \
    CHAMP(X, 4, SaisieAbsOuverteAutorisee, TGenreBooleen, , )                                      \
    CHAMP(X, 5, DureeRetardDefaut, TGenreCardinal, , )                                             \
    CHAMP(X, 6, AutorisationProfASupprimerAbsenceVS, TGenreBooleen, , )                            \
    CHAMP(X, 7, SaisieAbsDElevesEnStageAutorise, TGenreBooleen, , )                                \
    CHAMP(X, 8, PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, TGenreBooleen, , )               \
    CHAMP(X, 9, ConvocationAutomatiqueSurAbsence, TGenreBooleen, , )                               \
    CHAMP(X, 10, ConvocationDossierDirIzirorar, TGenreBooleen, , )                                 \
    CHAMP(X, 11, MesureAbsenteismeSelonNonJustifie, TGenreBooleen, , )                             \
    CHAMP(X, 12, SeuilAlerteFamille, TGenreInteger, , )                                            \
    CHAMP(X, 13, SeuilAlerteAcademie, TGenreInteger, , )                                           \
    CHAMP(X, 14, ReglerAdminAbsDElevesSortis, TGenreBooleen, , )                                   \
    CHAMP(X, 15, DureeDAlerteMemoEleve, TGenreInteger, , )                                         \
    CHAMP(X, 16, ExclureMotifsNonComptabilises, TGenreBooleen, , )                                 \
    CHAMP(X, 17, FusionnerAbsCoursSuccessifs, TGenreBooleen, , )                                   \
    CHAMP(X, 18, ConvocationAutomatiqueSurAbsencePourTousLesCours, TGenreBooleen, , )              \
    CHAMP(X, 19, MentionnerAnniversaireFeuilleAppel, TGenreBooleen, , )
#define TAV_DERIVES_AbsenceEleve(DERIVE, X)

#define TAV_METHODES_IParametresAbsenceEleve(M) TAV_BLOC_LECTURE(AbsenceEleve, M)
TAV_INTERFACE_DECRITE(IParametresAbsenceEleve, IInterface, "{7C2E7B3D-45EF-4B2F-B6BB-8BD7EA748C12}",
                      TAV_METHODES_IParametresAbsenceEleve)
#define TAV_METHODES_IParametresAbsenceEleveRW(M) TAV_BLOC_ECRITURE(AbsenceEleve, M)
TAV_INTERFACE_DECRITE(IParametresAbsenceEleveRW, IParametresAbsenceEleve,
                      "{BCE97EF6-F3A7-4BA6-BDF4-36B2924FB74C}",
                      TAV_METHODES_IParametresAbsenceEleveRW)

class _TParametresAbsenceEleve : public TParametresBase, public IParametresAbsenceEleveRW {
    TAV_INTERFACES(_TParametresAbsenceEleve, TParametresBase, IParametresAbsenceEleve,
                   IParametresAbsenceEleveRW)
    TAV_CLASSE(_TParametresAbsenceEleve, TParametresBase)
    TAV_BLOC_GENERE(AbsenceEleve)
};

class TParametresAbsenceEleve : public _TParametresAbsenceEleve {
    TAV_CLASSE(TParametresAbsenceEleve, _TParametresAbsenceEleve)
public:
    // Keeps the country's values, then writes the first values without setters.
    void InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres);
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

    // Whether the absences of a pupil on an internship count in the half-days: always,
    // unless the runtime option that removes them is on; then the block's own choice.
    bool PriseEnCompteAbsElevesEnStage();
    // Whether an absence may lie on a free half-day (the program's switch).
    bool AbsencesSurDemiJourneesLibres();

private:
    TypeParametresSelonPays FParametresSelonPays;
};
