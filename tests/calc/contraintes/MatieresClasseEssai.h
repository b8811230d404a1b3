#pragma once

// A class with the subjects M1 and M2 under rules of one kind, ten places a day, the morning 0
// to 3 and the afternoon 4 to 9, over weeks 1 to 4; the subject constraint evaluated alone.

#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuUnitaireEssai.h"

#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"

struct TMatieresClasseEssai : TJeuUnitaireEssai {
    uint32_t Division = 0, M1 = 0, M2 = 0;

    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(4);
        Construire([&] {
            Division = Classe(QStringLiteral("6A"));
            M1 = Matiere(QStringLiteral("M1"));
            M2 = Matiere(QStringLiteral("M2"));
        });
    }
    // A fresh base, set up again: one case of a table.
    void Recommencer() {
        Base = CreerBaseEcoleEssai();
        SetUp();
    }
    uint32_t Regle(TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMaxHeures = 0,
                   TypeGenreSuccessionImposee ASuccession = gsiAucune) {
        uint32_t n = 0;
        Construire([&] {
            n = ContrainteMatieres(Division, M1, M2, AGenre, AMaxHeures);
            TypeContrainteMatiereClasse r = Base->XiContrainteMatiereClasse->GetExistant(n);
            r.GenreSuccessionImposee = ASuccession;
            Base->XiContrainteMatiereClasse->Modifier(n, r);
        });
        return n;
    }
    uint32_t CoursDeClasse(uint32_t AMatiere, uint32_t ADuree = 1) {
        uint32_t c = 0;
        Construire([&] {
            c = Cours(ADuree, Semaines(1, 4), AMatiere);
            Lier(c, GClasse, Division);
        });
        return c;
    }
    // A placed course of the class with subject AMatiere (0: none).
    uint32_t Cousin(uint32_t AMatiere, uint32_t ADuree, uint32_t APlace,
                    TypeDomaine ADomaine = Semaines(1, 4),
                    TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
        return CoursPlaceDe(GClasse, Division, ADuree, APlace, AMatiere, ADomaine, APeriode);
    }
    // Monday to the day before weekday ANombre, a cycle of ANombre working days.
    void JoursOuvres(uint32_t ANombre) {
        TParametresGrille &g = *Base->ParametresGrille;
        for (int32_t i = 0; i < 7; ++i)
            g.SetJoursOuvres(TypeIndiceJoursOuvres(i), uint32_t(i) < ANombre);
        g.SetJoursOuvresParCycle(ANombre);
    }
    // A placed course of the class whose two teachers teach M1 and M2: both reach the class.
    uint32_t CousinDeuxMatieres(uint32_t ADuree, uint32_t APlace) {
        const uint32_t c = Cousin(M1, ADuree, APlace);
        Construire([&] {
            for (const uint32_t m : {M1, M2}) {
                const uint32_t r = Lier(c, GProf, Prof(QStringLiteral("P%1").arg(m)));
                TypeRelationCoursRessource rel = Base->XiRelationCoursRessource->GetExistant(r);
                rel.NumeroMatiere = m;
                Base->XiRelationCoursRessource->Modifier(r, rel);
            }
        });
        return c;
    }
    // The subject constraint with every daughter's diagnostics, applied to ACours.
    void EvaluerMatieres(uint32_t ACours, TypeDomaine ADomaine = Semaines(1, 4),
                         TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles) {
        TypeDiagnostics diags;
        for (auto f :
             {fcmMaxHeuresJumelles, fcmMaxHeures, fcmEcartDj, fcmDeuxJours, fcmSuccessionImposee,
              fcmOrdreCycle, fcmSuccessionInterdite, fcmIncompatibilite})
            diags = diags + TContrainteCoupleMatieres::DiagnosticsFille(f);
        CreerJeu(std::make_unique<TContraintesMatieres>(*Base, diags));
        Evaluer(ACours, ADomaine, nullptr, {}, AMode);
    }
    static std::set<uint32_t> Union(std::initializer_list<std::set<uint32_t>> AEnsembles) {
        std::set<uint32_t> r;
        for (const auto &e : AEnsembles) r.insert(e.begin(), e.end());
        return r;
    }
    bool DiagA(uint32_t APlace, TypeDiagnostic ADiag, TypeDomaine ADomaine = Semaines(1, 4)) const {
        return Valeurs->DiagnosticsALaPlace(int32_t(APlace), ADomaine).Contient(ADiag);
    }
};
