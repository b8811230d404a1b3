#pragma once

// A school of 36 working weeks with the real cancellation, link and substitution services,
// and stand-ins that record what the course facade, the memos and the labels are asked: a
// normal course in the way of a substitute, or freed of it, is one teacher at one place.

#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/substituts/ServiceRelationCoursSubstitut.h"
#include "services/substituts/ServiceSubstitutDirect.h"
#include "services/support/FacadeSuppressionEssai.h"
#include "services/support/FauxServicesCours.h"

#include "calc/EcoleCalculEssai.h"

#include "school/base/BaseViVur.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/parametres/ParametresConfiguration.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

// The label stand-in, recording the spreading of a label too.
class TEtiquettesEssai : public TFauxRelationCoursEtiquette {
    TAV_CLASSE(TEtiquettesEssai, TFauxRelationCoursEtiquette)
public:
    using TFauxRelationCoursEtiquette::TFauxRelationCoursEtiquette;
    void PropagerEtiquetteDuCoursSurDomaine(uint32_t ACours, uint32_t AEtiquette,
                                            const TypeDomaine &ADomaine) override {
        Appels.append(
            QStringLiteral("propager %1 %2 %3").arg(ACours).arg(AEtiquette).arg(ADomaine.Valeur));
    }
    // The course's label for the week, as the label service writes it.
    void ChangerEtiquetteDuCours(uint32_t ACours, uint32_t AEtiquette, uint32_t ACycle) override {
        TXiRelationCoursEtiquette &lignes = *BaseViVur()->XiRelationCoursEtiquette;
        if (const uint32_t l = lignes.NumeroDeCoursEtCycle(ACours, ACycle)) lignes.Supprimer({l});
        lignes.Creer(TypeRelationCoursEtiquette{0, ACours, AEtiquette, ACycle});
    }
    // Label, week and courses of each change asked.
    void ChangerEtiquetteDesCours(std::span<const uint32_t> ACours, uint32_t AEtiquette,
                                  uint32_t ACycle) override {
        Changements.append({AEtiquette, ACycle, TCardinalDynArray(ACours.begin(), ACours.end())});
    }
    struct TChangement {
        uint32_t Etiquette;
        uint32_t Cycle;
        TCardinalDynArray Cours;
    };
    QList<TChangement> Changements;
};

struct TEssaiSubstitution : TEcoleCalculEssai {
    using G = TypeGenreRessource;

    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceSubstitutDirect> Service;
    TPtr<TServiceRelationCoursSubstitut> Liens;
    TPtr<TServiceAnnulationCoursDirect> AnnulationsDirect;
    TPtr<TServiceAnnulationCours> Annulations;
    TPtr<TFacadeSuppressionEssai> Facade;
    TPtr<TFauxMemoCours> Memos;
    TPtr<TEtiquettesEssai> Etiquettes;
    const TypeDomaine Toutes = Semaines(1, 36);
    uint32_t Professeur = 0;

    void SetUp() override {
        SemainesAB(36);
        // 36 weeks from Monday 4 September 2023, so that every week is a working one.
        Annee(45173, 45424);
        Base->SetListeProxies(&Liste);
        Service = ::Creer<TServiceSubstitutDirect>(&Liste, Base.get());
        Liens = ::Creer<TServiceRelationCoursSubstitut>(&Liste, Base.get());
        AnnulationsDirect = ::Creer<TServiceAnnulationCoursDirect>(&Liste, Base.get());
        Annulations = ::Creer<TServiceAnnulationCours>(&Liste, Base.get());
        Facade = ::Creer<TFacadeSuppressionEssai>(&Liste, Base.get());
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceCours::IID, TPtr<IInterface>(static_cast<IServiceCours *>(Facade.get())));
        Memos = ::Creer<TFauxMemoCours>(&Liste, Base.get());
        Etiquettes = ::Creer<TEtiquettesEssai>(&Liste, Base.get());
        ::Creer<TServiceCahierDeTexteMinimal>(&Liste, Base.get());
        Professeur = Prof(QStringLiteral("Martin"));
    }
    void TearDown() override {
        Service.reset();
        Liens.reset();
        AnnulationsDirect.reset();
        Annulations.reset();
        Facade.reset();
        Memos.reset();
        Etiquettes.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    // A course of one place at APlace over AWeeks, held by the teacher (or another).
    uint32_t Placer(TypeStatutCours AStatut, uint32_t APlace, TypeDomaine ASemaines,
                    uint32_t AProfesseur = 0) {
        const uint32_t c = CreerCours(*Base, ASemaines, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.Place = APlace;
            r.DomaineCours = ASemaines;
            r.Periode = TypeGenrePeriode::SemaineAB;
            r.Etat = Pose;
        });
        Lier(c, G::Professeur, AProfesseur ? AProfesseur : Professeur);
        return c;
    }
    uint32_t PourFairePlace(uint32_t ACours, TypeDomaine ASemaines) {
        return AnnulerCours(*Base, ACours, cacPourFairePlace, ASemaines);
    }
    TypeDomaine Annule(uint32_t AAnnulation) const {
        const TypeAnnulationCours *a = Base->XiAnnulationCours->Get(AAnnulation);
        return a ? a->DomaineAnnulation : TypeDomaine();
    }
    static TypeDomaine Cycles(std::initializer_list<uint32_t> ACycles) {
        TypeDomaine d;
        for (const uint32_t c : ACycles) d.AjouterCycle(c);
        return d;
    }
    TGestionCompteurVerrouillage &Compteur() const {
        return Base->CompteursVerrouillages->FPourMajAnnulations;
    }
    TypeDomaine Attente() const { return Base->CompteursVerrouillages->FDomaineMajAnnulations; }
};
