#pragma once

// The shared test base for the calculation: a year of AB weeks (A odd, B even) over the
// weeks asked, and helpers for courses, children, subjects and calendar periods.

#include "school/requetes/CoursEssai.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/Matiere.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/parametres/ParametresAnnee.h"

#include <gtest/gtest.h>

struct TEcoleCalculEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // Weeks 1 to ADernier; A the odd ones, B the even ones.
    void SemainesAB(uint32_t ADernier) {
        TypeDomaine a, b;
        for (uint32_t c = 1; c <= ADernier; ++c) (c % 2 ? a : b).AjouterCycle(c);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Semaines(1, ADernier));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
    }
    void Frequences(TypeDomaine AH, TypeDomaine AA, TypeDomaine AB) {
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, AH);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, AA);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, AB);
    }
    uint32_t Periode(TypeDomaine ADomaine) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = QStringLiteral("P%1").arg(Base->XiPeriodeCalendrier->NombreArticles());
        r.Abreviation = r.Libelle;
        r.DomainePeriode = ADomaine;
        return Base->XiPeriodeCalendrier->Creer(r);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = ACode;
        m.Code = ACode;
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Poids(uint32_t AClasse, uint32_t AMatiere, int32_t APoids) {
        return Base->XiRelationClasseMatiere->Creer(
            TypeRelationClasseMatiere{0, AClasse, AMatiere, APoids});
    }
    uint32_t Cours(uint32_t ADuree, TypeDomaine APotentiel, uint32_t AMatiere = 0) {
        return CreerCours(*Base, APotentiel, [&](TypeCours &c) {
            c.Duree = ADuree;
            if (AMatiere) c.NumeroMatiere = AMatiere;
        });
    }
    uint32_t Pere(uint32_t ADuree, TypeDomaine APotentiel) {
        return CreerCours(*Base, APotentiel, [&](TypeCours &c) {
            c.Duree = ADuree;
            c.Parente = CoursPere;
            c.Periode = TypeGenrePeriode::SemaineAB;
        });
    }
    uint32_t Fils(uint32_t APere, TypeGenrePeriode APeriode, uint32_t APlace, uint32_t ADuree) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &c) {
            c.Parente = CoursFils;
            c.NumeroCoursPere = APere;
            c.Periode = APeriode;
            c.Place = APlace;
            c.Duree = ADuree;
        });
    }
};
