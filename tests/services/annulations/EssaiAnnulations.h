#pragma once

// The cancellation services over a school base with one course and one teacher's absence;
// the labels stand-in records what it is asked.

#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/support/FauxServicesCours.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

struct TEssaiAnnulations : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceAnnulationCoursDirect> Direct;
    TPtr<TServiceAnnulationCours> Regles;
    TPtr<TFauxRelationCoursEtiquette> Etiquettes;
    uint32_t Cours = 0;

    TEssaiAnnulations() {
        Base->SetListeProxies(&Liste);
        Direct = ::Creer<TServiceAnnulationCoursDirect>(&Liste, Base.get());
        Regles = ::Creer<TServiceAnnulationCours>(&Liste, Base.get());
        Etiquettes = ::Creer<TFauxRelationCoursEtiquette>(&Liste, Base.get());
        Cours = CreerCours(*Base, DomainePlein);
    }
    ~TEssaiAnnulations() override {
        Direct.reset();
        Regles.reset();
        Etiquettes.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // An absence of a new teacher, which a cancellation can name.
    uint32_t Absence() {
        const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(TypeMotifAbsenceRessource{
            0, OCMAR_Pre_Maladie, 0, {}, QStringLiteral("Maladie"), depAucun, 0});
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource =
            Base->XiProfesseur->Creer(Base->NouveauProfesseur(QStringLiteral("Martin"), {}));
        r.NumeroMotif = motif;
        r.PlaceDebut = 10;
        r.PlaceFin = 15;
        return Base->XiAbsenceRessource->Creer(r);
    }
    static TypeDomaine Cycles(std::initializer_list<uint32_t> ACycles) {
        TypeDomaine d;
        for (const uint32_t c : ACycles) d.AjouterCycle(c);
        return d;
    }
    TypeDomaine Domaine(uint32_t ANumero) const {
        const TypeAnnulationCours *a = Base->XiAnnulationCours->Get(ANumero);
        return a ? a->DomaineAnnulation : TypeDomaine();
    }
};
