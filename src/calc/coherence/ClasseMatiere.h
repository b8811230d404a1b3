#pragma once

#include "calc/coherence/CoursVerificateur.h"
#include "calc/coherence/PlacementZonalMatiere.h"
#include "calc/coherence/RessourcesVerificateur.h"

// A class under subject check: its courses of constrained subjects carry those subjects, and
// its week domains are packed once per kind of constraint the class has, that kind alone
// binding the subjects: each subject alone first, then the courses of each teacher, then each
// pair of subjects a constraint links, then each subject with its partners when it has two or
// more, then every course and constraint together, so that the failure found names the
// fewest subjects. A failure is the constraints' only when the class passes without them.
class TVClasseMatiere : public TVClasse {
public:
    // The teachers a pass takes into account: none, every teacher of the courses checked
    // (the class is closed where all of them are), or the teacher of a teacher pass (its
    // unavailabilities added, its limits read with the class's).
    enum TypeVSousModeMatiereEquipe : uint8_t { eSMMESansEquipe, eSMMETouteLEquipe, eSMMEUnSeul };

    TVClasseMatiere(const TypeDateEffet &ADateEffet, TVerificateur *AVerificateur,
                    uint32_t ANumeroXi)
        : TVClasse(ADateEffet, AVerificateur, ANumeroXi) {}

    // False as well for a class without any constraint that binds the zones.
    bool InitialisationSession() override;
    TVCours *CreerCours(const TypeCours &ACours,
                        const TypeRelationCoursRessource &ARelation) override;
    bool SessionStandard() override;
    void Reinitialisation() override;
    void AjouteIndisponibilitesServiceEquipe(TypeTAVRessource &ATavIndispo, TypeDomaine ADomaine,
                                             const TVTypeDomaine &ATypeDomaine) override;
    bool LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire, bool &AbAvecLimite,
                    uint32_t &AValLimite) override;
    void CollecteInfosEchec(TVEchec &ATEchec) override;
    TypeVSousModeMatiereEquipe ModeEquipe() const { return FModeEquipe; }
    const TypeEnsembleCardinal &NumerosProfsCur() const { return FTabNumeroProfsCur; }

    // The kind under test (Rien outside the kind-by-kind walk, or while the walk checks the
    // class without its constraints).
    TypeIncompatibiliteMatiereClasse GenreEnCours() const {
        return SansAjouts() ? Rien : FGenreEnCours;
    }
    // Whether the packing binds subject constraints now, and which: those of the kind under
    // test, or those of every kind in the older traversal.
    bool AvecContraintesAppliquees() const {
        return !SansAjouts() && (FTousGenres || FGenreEnCours != Rien);
    }
    std::vector<TypeContrainteZonaleMatiere> ContraintesAppliquees() const;
    // The older traversal retries a failing domain with the zones, then the courses, ordered
    // otherwise.
    bool EnReEssaiZones() const { return FReEssaiZones; }
    bool EnReEssaiCours() const { return FReEssaiCours; }
    const TVContraintesMatiereClasse &ContraintesMatieres() const { return FContraintes; }
    // The constraints of the kind that the current pass binds: every one, or in a pass over
    // some subjects those between them (and, for one subject alone, the maximum-hours ones
    // it shares with another).
    std::vector<TypeContrainteZonaleMatiere>
    ContraintesEnCours(TypeIncompatibiliteMatiereClasse AGenre) const;
    // In a pass over some subjects, only the courses of those subjects (or of the teacher).
    bool EstCoursRetenuPourTest(const TVCours &ATCours) const override;

    // The children of one father among the courses about to be packed, for the plain and
    // the weighted lists; a lone child has none.
    void RemplirMapDesCoursFils(TVListe &AListeCours);
    TVListeCoursMatiereMemePere *Fratrie(uint32_t ANumeroPere, bool AbAvecListePoids);

private:
    void ChargerContraintesMatieres();
    bool EstContrainteEnCours(const TypeContrainteZonaleMatiere &AContrainte) const;
    // The kinds of the current pass one after the other, each alone; or, in the older
    // traversal, all together with the retries.
    bool TesterGenres();
    bool TesterDomainesAvecReEssais();
    // A failure is kept only when the class passes without its constraints and neither
    // retry passes; of the failures found the one leaving less unplaced stays in the pool.
    bool TesterDomaine(TVTypeDomaine &ATypeDomaine);
    // AProfesseur not 0: the courses of that teacher, under the constraints of their subjects;
    // with AbCouple, only its courses of those subjects.
    bool TesterMatieres(TypeEnsembleCardinal AMatieres, bool AbMaxHorairesPartages,
                        uint32_t AProfesseur = 0, bool AbCouple = false);
    // After a failure of a subject pass with the whole team, each of its teachers alone with
    // that subject; after a failure of a teacher pass, each of its subjects alone. A narrower
    // test that fails replaces the failure, else the failure stands.
    void AffinerParProfesseur(uint32_t AMatiere, const TypeEnsembleCardinal &AProfesseurs);
    void AffinerParMatiere(uint32_t AProfesseur, const TypeEnsembleCardinal &AMatieres);
    // The teacher element whose limits go with the class's: the teacher of a teacher pass, or
    // the only teacher of the team.
    TVRessource *ProfesseurCourant() const;

    TVContraintesMatiereClasse FContraintes;
    std::array<TypeAssocNumeroPereListeCoursFils, 2> FTabAssocPereListeCoursFilsAPlacer;
    TypeIncompatibiliteMatiereClasse FGenreEnCours = Rien;
    bool FTousGenres = false;
    TypeVSousModeMatiereEquipe FModeEquipe = eSMMESansEquipe;
    bool FCouple = false;
    std::map<uint32_t, TVRessource *> FProfesseurs; // in the driver's teacher pool
    TypeEnsembleCardinal FTabNumeroProfsCur;
    bool FReEssaiZones = false;
    bool FReEssaiCours = false;
    bool FParMatieres = false;
    bool FMaxHorairesPartages = false;
    TypeEnsembleCardinal FMatieresCur;
    uint32_t FProfesseurCur = 0;
};
