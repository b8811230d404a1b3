#pragma once

#include "calc/coherence/ElementsVerificateur.h"

#include "core/conteneurs/Domaine.h"
#include "school/cours/SemaineFrequence.h"
#include "school/types/GenrePeriode.h"

#include <array>
#include <cstdint>
#include <vector>

class TVerificateur;
class TVEchec;
class TVTypeDomaineCours;

// The course under test of a course session: whether it finds, in each of its calendar
// periods, a run of free places as long as itself in the week, given its own
// unavailabilities and its resources', the half-board services and the recesses.
class TVCoursDeSessionCours : public TVConteneur {
public:
    explicit TVCoursDeSessionCours(TVerificateur &AVerificateur);

    TVPool *GetPool(TypeTypeElement ATypeElement) override;

    // False when the course is gone or meets none of the analysed weeks.
    bool InitialisationSession(uint32_t ANumeroCours);
    // False with the failures of the first failing period filed in the driver's pool, the
    // most specific last.
    bool SessionStandard(bool AbAvecDemiPension, bool AbAvecRecreation);
    void CollecteInfosEchec(TVEchec &ATEchec) const;
    void Reinitialisation();

    bool EstCoursDeQuinzaine() const { return FPeriode != TypeGenrePeriode::SemaineAB; }
    bool EstCoursDeQuinzaineSemaineA() const;
    bool EstCoursDeQuinzaineSemaineB() const;
    bool EstCoursDeQuinzaineSemaineAOuB() const;
    bool EstCoursIgnorantDemiPension() const;

    TVerificateur &Verificateur() const { return FVerificateur; }
    uint32_t NumeroXi() const { return FNumeroXi; }
    uint32_t Duree() const { return FDuree; }
    bool AvecInterClasse() const { return FAvecInterClasse; }
    bool ComporteRessourceHumaine() const { return FbComporteRessourceHumaine; }
    bool ComporteClasse() const { return FbComporteClasse; }
    TypeDomaine DomainesTestes() const { return FDomainesTestes; }
    // Per working day of the cycle: whether the half-board concerns it.
    bool JourConcerneParDemiPension(uint32_t AJour) const {
        return AJour < FJoursDemiPension.size() && FJoursDemiPension[AJour];
    }

private:
    friend class TVTypeDomaineCours;

    TVerificateur &FVerificateur;
    TypeGenrePeriode FPeriode = TypeGenrePeriode::SemaineAB;
    TypeChoixSemaine FChoixSemaine;
    uint32_t FDuree = 0;
    uint32_t FNumeroXi = 0;
    TypeDomaine FDomainesTestes;
    bool FAvecInterClasse = false;
    bool FbComporteRessourceHumaine = false;
    bool FbComporteClasse = false;
    TVPool FPoolTypeDomaineCours;
    std::vector<bool> FJoursDemiPension;
};

// One calendar period of the course under test: the places of the two weeks closed to it by
// its own rows or by its resources'.
class TVTypeDomaineCours : public TVElementDe {
public:
    TVTypeDomaineCours(TVCoursDeSessionCours *ASession, TypeDomaine ADomaine);

    // The free-run search in week A or B; a failure is filed, then the narrower searches
    // (fewer tests, then fewer unavailabilities) file theirs when they fail too. The answer
    // is the first search's.
    bool SessionStandard(bool AbSemaineB, bool AbAvecDemiPension, bool AbAvecRecreation,
                         TypeVEnumIndispo AMode);

    TypeDomaine Domaine() const { return FDomaine; }
    // Why a place is closed, per week (0 A, 1 B): FermeeParRessource, FermeeParCours.
    uint8_t Fermeture(uint32_t AIndSemaine, uint32_t APlace) const {
        return APlace < FFermetures[AIndSemaine].size() ? FFermetures[AIndSemaine][APlace] : 0;
    }

    static constexpr uint8_t FermeeParRessource = 1;
    static constexpr uint8_t FermeeParCours = 2;

private:
    TVCoursDeSessionCours &Session() const {
        return *static_cast<TVCoursDeSessionCours *>(FConteneur);
    }
    // Whether a run is found; files the failure when not.
    bool Essai(bool AbSemaineB, bool AbAvecDemiPension, bool AbAvecRecreation,
               TypeVEnumIndispo AMode);
    bool PlageTrouvee(bool AbSemaineB, bool AbAvecDemiPension, bool AbAvecRecreation,
                      TypeVEnumIndispo AMode) const;

    TypeDomaine FDomaine;
    std::array<std::vector<uint8_t>, 2> FFermetures;
};
