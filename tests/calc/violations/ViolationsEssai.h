/*
 * SetUp builds the scene in a fixed order: grid settings and relaxations first, then the fake
 * service, the courses with their teacher, and last the open calculation and the registered
 * manager. A test then moves a course with Poser or Deposer; each writes the course record and
 * calls the manager inside the same Construire block. The outcome is read back from the violation
 * and relation tables through the small readers at the end.
 */
#pragma once

// A school whose teacher may teach two places a day (ten places a day, the lunch window at
// places 4 and 5): two placed courses hold places 40 and 41 of day 4, so a third course on
// that day breaks the maximum. The relaxations are on, the violation service is the fake on the
// real tables, and the base's manager evaluates with the composed annual set.

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServiceViolation.h"
#include "calc/contraintes/AssouplissementsEssai.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/violations/GestionViolationsDeBase.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"

#include <memory>
#include <vector>

struct TViolationsEssai : TEcoleCalculEssai {
    static constexpr TypeGenreRessource GProf = TypeGenreRessource::Professeur;
    TPtr<TJeuDAssouplissements> Assouplissements;
    TPtr<TFauxServiceViolation> Service;
    TGestionViolationsDeBase *Gestion = nullptr;
    uint32_t Professeur = 0, Evalue = 0;
    std::vector<uint32_t> Cousins;

    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetDebutDemiPension(4);
        // The end bound is exclusive: 4 and 6 give the window of places 4 and 5.
        Base->ParametresGrille->SetFinDemiPension(6);
        InstallerAssouplissementsDans(*Base, Assouplissements);
        Assouplissements->MettreSeuilsParDefaut();
        Assouplissements->ToutActiver(true);
        Service = TFauxServiceViolation::Installer(*Base);
        Construire([&] {
            Professeur = Prof(QStringLiteral("Martin"));
            // Evalue gets no place here, while the cousins are created placed, so the teacher
            // starts with two courses on day 4, exactly the maximum set below.
            Evalue = Cours(1, Semaines(1, 4));
            Lier(Evalue, GProf, Professeur);
            for (uint32_t p : {40u, 41u}) {
                Cousins.push_back(CoursPlace(1, p, Semaines(1, 4)));
                Lier(Cousins.back(), GProf, Professeur);
            }
            for (uint32_t c : Cousins) Hebdomadaire(c);
            Hebdomadaire(Evalue);
            // The limit lives in a separate constraints record that the teacher points to by
            // number. The record is read, changed in one field and written back, so its other
            // limits stay as they were.
            const uint32_t n = Base->XiProfesseur->GetExistant(Professeur).NumeroContraintes;
            TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
            c.MaxHeuresParJour = 2;
            Base->XiContraintesProfesseur->Modifier(n, c);
        });
        OuvrirCalcul();
        TPtr<TGestionViolationsDeBase> g = Creer<TGestionViolationsDeBase>(*Base, nullptr);
        g->Enregistrer();
        // Gestion holds no reference of its own: once g leaves scope, the manager's life rests on
        // its registration.
        Gestion = g.get();
        Base->ParametresCalculateur->SetViolationsActives(true);
    }

    void Hebdomadaire(uint32_t ACours) {
        TypeCours r = Base->XiCours->GetExistant(ACours);
        r.Periode = TypeGenrePeriode::SemaineAB;
        Base->XiCours->Modifier(ACours, r);
    }
    // The course placed at APlace in a transaction, then the manager told.
    void Poser(uint32_t ACours, uint32_t APlace, uint32_t AAncienne) {
        Construire([&] {
            TypeCours c = Base->XiCours->GetExistant(ACours);
            c.Place = APlace;
            c.Etat = Pose;
            // The course gets back its whole potential domain, and that same domain is what the
            // manager is asked to evaluate.
            c.DomaineCours = c.DomainePotentiel;
            Base->XiCours->Modifier(ACours, c);
            TValeursPlacesAssouplies v(*Base);
            Gestion->MajViolationsCoursNumero(ACours, c.DomaineCours, v, AAncienne, cModeManuel,
                                              false);
        });
    }
    void Deposer(uint32_t ACours) {
        Construire([&] {
            TypeCours c = Base->XiCours->GetExistant(ACours);
            // The old place is read before the state changes, because the manager needs it to know
            // where the course was. Place itself is left untouched in the record.
            const uint32_t ancienne = Base->XiCours->GetPlace(ACours);
            c.Etat = APoser;
            Base->XiCours->Modifier(ACours, c);
            TValeursPlacesAssouplies v(*Base);
            Gestion->MajViolationsCoursNumero(ACours, c.DomaineCours, v, ancienne, cModeManuel,
                                              false);
        });
    }
    // Places count from 0, so the number of places in the cycle is one past the last valid place
    // and can stand for no place.
    uint32_t Aucune() const { return Base->ParametresGrille->GetPlacesParCycle(); }
    int32_t NbViolations() const { return Base->XiViolation->NombreArticles(); }
    int32_t NbRelations() const { return Base->XiRelationViolationCours->NombreArticles(); }
    // AIndice is a position in the list of numbers, not a record number, and must be below
    // NbViolations().
    TypeViolation Violation(uint32_t AIndice = 0) const {
        return Base->XiViolation->GetExistant(Base->XiViolation->TousLesNumeros()[AIndice]);
    }
    // A course tied to two violations appears once here, so the set can be smaller than
    // NbRelations().
    std::set<uint32_t> CoursEnRelation() const {
        std::set<uint32_t> r;
        for (uint32_t n : Base->XiRelationViolationCours->TousLesNumeros())
            r.insert(Base->XiRelationViolationCours->GetExistant(n).FNumeroCours);
        return r;
    }
};
