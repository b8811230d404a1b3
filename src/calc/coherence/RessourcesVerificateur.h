#pragma once

#include "calc/coherence/ElementsVerificateur.h"

#include "calc/occupations/TavAnnuel.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/classes/ContraintesRessources.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct TypeCours;
struct TypeRelationCoursRessource;
class TBaseViVur;
class TVCours;
class TVEchec;
class TVTypeDomaine;

// A teacher, class or room under check, filed in the driver's pool of its type: its courses
// and week domains, its unavailabilities, its constraint record and the limit it puts on
// each diagnostic.
class TVRessource : public TVElementDeVerificateurXi {
public:
    TVRessource(const TypeDateEffet &ADateEffet, TVerificateur *AVerificateur,
                TypeTypeElement ATypeElement, uint32_t ANumeroXi);
    ~TVRessource() override;

    TVPool *GetPool(TypeTypeElement ATypeElement) override;
    bool LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire, bool &AbAvecLimite,
                    uint32_t &AValLimite) override;

    virtual void ChargementCours(TypeDomaine ADomaine);
    virtual TVCours *CreerCours(const TypeCours &ACours,
                                const TypeRelationCoursRessource &ARelation);
    virtual void ChargementDomainesTestes();
    // Run again without the service, team or active-constraint additions: true when the
    // resource then passes, so that the failure is theirs.
    virtual bool EchecDuAuxAjouts(TVTypeDomaine &ATypeDomaine);
    virtual uint32_t GetNbreOccurence() const { return 1; }
    virtual void AjouteIndisponibilitesServiceEquipe(TypeTAVRessource &ATavIndispo,
                                                     TypeDomaine ADomaine,
                                                     const TVTypeDomaine &ATypeDomaine);
    virtual TypeGenreRessource GetGenreRessource() const = 0;
    virtual bool EstCoursRetenuPourTest(const TVCours &) const { return true; }
    virtual void Reinitialisation();
    // False: nothing to check (deleted, no week domain, no course in the weeks).
    virtual bool InitialisationSession();
    virtual bool SessionStandard();
    virtual void CollecteInfosEchec(TVEchec &ATEchec);

    bool GetPresenceCoursFrequence(TypeGenrePeriode AFrequence) const {
        return FTabPresenceCoursFrequence[size_t(AFrequence)];
    }
    void SetPresenceCoursFrequence(TypeGenrePeriode AFrequence, bool AbPresence) {
        FTabPresenceCoursFrequence[size_t(AFrequence)] = AbPresence;
    }
    void InitIndisponibilites(TypeDomaine ADomaine);
    void GetIndisponibilites(TypeTAVRessource &ATavRessource, TypeDomaine ADomaine) const;
    void AjouterEquipePedagogiqueDuCoursNumero(uint32_t ANumeroCours,
                                               TypeEnsembleCardinal &ATableauEquipe,
                                               TypeDomaine ADomaine, uint32_t ANumeroXiClique);
    void AjouterServiceDuCoursNumero(uint32_t ANumeroCours, TypeEnsembleCardinal &ATableauService,
                                     TypeDomaine ADomaine);

    // Occupancy over the driver's display weeks, computed once.
    int32_t GetTOP();
    bool EstTOPOk() { return GetTOP() < 101; }

    const TypeContraintesRessource &Contraintes() const { return FContraintes; }
    void ChargerContraintes();
    TypeDomaine DomainesTestes() const { return FDomainesTestes; }
    const TypeDateEffet &DateEffet() const { return FDateEffet; }
    bool SansAjouts() const { return FbSansLesContraintesActivesOuRessourceServiceOuEquipe; }

protected:
    TBaseViVur &Base() const;
    bool ReglesRessource(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire, bool &AbAvecLimite,
                         uint32_t &AValLimite) const;
    // The rules teachers and classes share: maximum hours, worked half-days, shortened days;
    // false when the question is not theirs.
    bool ReglesCommunes(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire, bool &AbAvecLimite,
                        uint32_t &AValLimite) const;
    // Walks the week domains from the cursor, each initialised then checked; the first that
    // fails answers false and stays as it is.
    bool SessionDomaines(bool AbInitialiser, bool AbTolerant);

    bool FbTopPasEncoreCalcule = true;
    int32_t FTop = 0;
    int32_t FIndDomaineCur = -1;
    TypeDomaine FDomainesTestes;
    // Null when the resource has no availability row over its weeks.
    std::unique_ptr<TTavAnnuelRessource> FIndisponibilites;
    mutable std::vector<std::pair<TypeDomaine, TypeTAVRessource>> FGrillesParDomaine;
    TypeContraintesRessource FContraintes{};
    // Number to service or team element; the elements live in the driver's pools.
    std::unordered_map<uint32_t, TVRessource *> FAssocNumXiRessourceService;
    bool FbSansLesContraintesActivesOuRessourceServiceOuEquipe = false;
    TVPool FPoolCours;
    TVPool FPoolDomainesTestes;
    std::array<bool, 4> FTabPresenceCoursFrequence{};
    TypeDateEffet FDateEffet;
    // The course-resource relations of this resource and of those occupied with it, with
    // their courses (those that exist), read once per session of the resource: the week
    // domains and the courses both walk them.
    using TypeRelationLiee = TypeRelationCoursLue;
    std::vector<TypeRelationLiee> FRelationsLiees;
    bool FRelationsLieesLues = false;

    const std::vector<TypeRelationLiee> &RelationsLiees();

    friend class TVTypeDomaine;
};

// Combines a limit read on a resource (AbAvecLimite, AValLimite) with AAutre's for the same
// member: AAutre's alone when the resource has none, else the larger for the members that
// guarantee something (free time, shortened days, work in half-days only), the smaller for
// the maxima. Answers whether AAutre had one.
bool CombinerLimite(TVRessource &AAutre, TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                    bool &AbAvecLimite, uint32_t &AValLimite);

// Closes in ATavIndispo the places where every one of AEquipe is unavailable (hard marks);
// an empty team closes nothing.
void AjouterIndisponibilitesCommunes(TypeTAVRessource &ATavIndispo,
                                     const std::vector<TVRessource *> &AEquipe,
                                     TypeDomaine ADomaine);

class TVClasse : public TVRessource {
public:
    TVClasse(const TypeDateEffet &ADateEffet, TVerificateur *AVerificateur, uint32_t ANumeroXi)
        : TVRessource(ADateEffet, AVerificateur, eTypeEltClasse, ANumeroXi) {}
    TypeGenreRessource GetGenreRessource() const override { return TypeGenreRessource::Classe; }
    bool LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire, bool &AbAvecLimite,
                    uint32_t &AValLimite) override;

    // The heaviest set of class parts that pairwise cannot be at the same time, found by a
    // depth-first search of at most BudgetCliqueMaximum calls counted from the first; AMeilleur
    // gets its parts. 0, AMeilleur untouched, when no part or no clique was found within the
    // budget: not proven, never a failure.
    // APartiesDeClasse: (weight, part) pairs. Two parts conflict when the pupil query says
    // they cannot be at the same time.
    static uint32_t
    CliqueMaximum(TBaseViVur &ABaseXi, const TypeDateEffet &ADateEffet,
                  const std::vector<std::pair<uint32_t, uint32_t>> &APartiesDeClasse,
                  TypeEnsembleCardinal &AMeilleur);
    // The search on any conflict relation; AAppels gets the number of calls made.
    static uint32_t
    CliqueMaximum(const std::vector<std::pair<uint32_t, uint32_t>> &APartiesDeClasse,
                  const std::function<bool(uint32_t, uint32_t)> &AEnConflit,
                  TypeEnsembleCardinal &AMeilleur, uint32_t *AAppels = nullptr);
    static constexpr uint32_t BudgetCliqueMaximum = 15000;
};

class TVClasseDeService : public TVClasse {
public:
    TVClasseDeService(TVRessource *ARessourceServiceDe, TVerificateur *AVerificateur,
                      uint32_t ANumeroXi);
    TVRessource *RessourceServiceDe() const { return FRessourceServiceDe; }

private:
    TVRessource *FRessourceServiceDe;
};

class TVClasseAvecEquipe : public TVClasse {
public:
    TVClasseAvecEquipe(TVerificateur *AVerificateur, uint32_t ANumeroXi);
    TVCours *CreerCours(const TypeCours &ACours,
                        const TypeRelationCoursRessource &ARelation) override;
    void AjouteIndisponibilitesServiceEquipe(TypeTAVRessource &ATavIndispo, TypeDomaine ADomaine,
                                             const TVTypeDomaine &ATypeDomaine) override;
    void Reinitialisation() override;
    bool InitialisationSession() override;
    bool SessionStandard() override;
    void CollecteInfosEchec(TVEchec &ATEchec) override;
    const TypeEnsembleCardinal &NumerosProfsCur() const { return FTabNumeroProfsCur; }

private:
    void OublierEquipe();
    TypeEnsembleCardinal FTabNumeroProfsCur;
};

class TVProfesseur : public TVRessource {
public:
    TVProfesseur(TVerificateur *AVerificateur, uint32_t ANumeroXi)
        : TVRessource(TypeDateEffet::MakeAnnuel, AVerificateur, eTypeEltProfesseur, ANumeroXi) {}
    TypeGenreRessource GetGenreRessource() const override { return TypeGenreRessource::Professeur; }
    bool LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire, bool &AbAvecLimite,
                    uint32_t &AValLimite) override;
};

class TVProfesseurDEquipe : public TVProfesseur {
public:
    TVProfesseurDEquipe(TVRessource *ARessourceServiceDe, TVerificateur *AVerificateur,
                        uint32_t ANumeroXi)
        : TVProfesseur(AVerificateur, ANumeroXi), FRessourceServiceDe(ARessourceServiceDe) {}
    TVRessource *RessourceServiceDe() const { return FRessourceServiceDe; }

private:
    TVRessource *FRessourceServiceDe;
};

class TVProfesseurDeClasseMatiere : public TVProfesseurDEquipe {
public:
    TVProfesseurDeClasseMatiere(TVRessource *ARessourceServiceDe, TVerificateur *AVerificateur,
                                uint32_t ANumeroXi);
};

class TVProfesseurAvecService : public TVProfesseur {
public:
    using TVProfesseur::TVProfesseur;
    bool LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire, bool &AbAvecLimite,
                    uint32_t &AValLimite) override;
    TVCours *CreerCours(const TypeCours &ACours,
                        const TypeRelationCoursRessource &ARelation) override;
    void AjouteIndisponibilitesServiceEquipe(TypeTAVRessource &ATavIndispo, TypeDomaine ADomaine,
                                             const TVTypeDomaine &ATypeDomaine) override;
    bool EstCoursRetenuPourTest(const TVCours &ATCours) const override;
    void Reinitialisation() override;
    bool InitialisationSession() override;
    bool SessionStandard() override;
    void CollecteInfosEchec(TVEchec &ATEchec) override;

private:
    void OublierService();
};

class TVSalle : public TVRessource {
public:
    TVSalle(TVerificateur *AVerificateur, uint32_t ANumeroXi)
        : TVRessource(TypeDateEffet::MakeAnnuel, AVerificateur, eTypeEltSalle, ANumeroXi) {}
    TypeGenreRessource GetGenreRessource() const override { return TypeGenreRessource::Salle; }
    uint32_t GetNbreOccurence() const override;
};
