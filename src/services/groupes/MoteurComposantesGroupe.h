#pragma once

#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

class TBaseViVur;
struct IServiceSubstitut;

// The routines the group-component service stands on: the copy of a group that keeps its
// past, and the group rows of history courses. History courses are frozen: their relation
// rows carry the weeks, so a change over some weeks narrows or widens those rows and no
// placement rule applies.

// True when a real mark or a real competence result given in the group before the date
// effect belongs to a pupil (not excluded) who on its date was in one of AParties, or in one
// of AClasses without being in another part component of the group. False without ATest.
bool GroupeADupliquerPourHistorique(const TBaseViVur &ABase, uint32_t AGroupe,
                                    const TypeDateEffet &ADateEffet, bool ATest,
                                    std::span<const uint32_t> AClasses,
                                    std::span<const uint32_t> AParties,
                                    const TypeEnsembleCardinal &AElevesExclus);

// A new group with the group's fields and components, under free names of its own (the
// table's "_" rule); its number, through the group and component-row services.
uint32_t DupliquerGroupePourHistorique(TBaseViVur &ABase, uint32_t AGroupe);

// Replaces, adds (AAncien 0) or removes (ANouveau 0) a group in a history course over
// ADomaine; answers the history course that holds the weeks. An addition needs every
// component of the new group in the course over all the weeks, a replacement the same
// components in both groups (EOperationNonApplicable otherwise).
uint32_t RemplacerNomGroupeCoursHisto(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                                      uint32_t AAncien, uint32_t ANouveau);

// The resource leaves the history course over ADomaine.
void RetirerRessourceCoursHisto(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                                TypeGenreRessource AGenre, uint32_t ARessource);

// The dates a date effect spans, its open ends made explicit (DateInfinie for no end).
TDateTime DebutEffet(const TypeDateEffet &ADateEffet);
TDateTime FinEffet(const TypeDateEffet &ADateEffet);

// How the component engine runs.
struct TOptionsAjoutComposante {
    bool Essai = false;               // a trial: no copy of the group
    bool SansLigneComposante = false; // the component row is left unwritten
    bool AutoriserSuppressionSubstituts = false;
    bool MiseAJourServices = false;
    bool SansLeverVerrous = false;
};

// Adds the class or class part to the group and to every course of the group: refuses with
// the EErreurGroupeComposante family, copies the group first when its past is to be kept
// (the answer is then the copy), fills AMembres with the component's members.
uint32_t AjouterComposanteGroupeEtCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffetAjout,
                                        const TypeDateEffet &ADateEffetLiens, uint32_t AGroupe,
                                        uint32_t AComposante, TypeGenreRessource AGenre,
                                        const TOptionsAjoutComposante &AOptions,
                                        TGenreRessourceEtNumeroDynArray &AMembres);

// National correspondences of the group's courses dropped when the group no longer matches
// its national group.
void AbandonnerCorrespondancesObsoletes(TBaseViVur &ABase, uint32_t AGroupe);
// The base's locked weeks, lifted for the time of the course changes and put back.
class TLeveeVerrous {
public:
    explicit TLeveeVerrous(TBaseViVur &ABase);
    TLeveeVerrous(const TLeveeVerrous &) = delete;
    TLeveeVerrous &operator=(const TLeveeVerrous &) = delete;
    ~TLeveeVerrous();
    void Restituer();

private:
    TBaseViVur &FBase;
    TypeDomaine FVerrous;
    bool FRestitue = false;
};

// The substitute service's making-room lock for one scope, given back also when an exception
// passes.
class TVerrouAnnulationsSubstituts {
public:
    explicit TVerrouAnnulationsSubstituts(TBaseViVur &ABase);
    TVerrouAnnulationsSubstituts(const TVerrouAnnulationsSubstituts &) = delete;
    TVerrouAnnulationsSubstituts &operator=(const TVerrouAnnulationsSubstituts &) = delete;
    ~TVerrouAnnulationsSubstituts();
    IServiceSubstitut &Service() const { return *FService; }

private:
    TPtr<IServiceSubstitut> FService;
};
