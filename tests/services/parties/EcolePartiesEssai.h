#pragma once

// The school of the deletion tests with the class-part services: the link rows, the links,
// the parts and the pupils' rows, over stand-ins of the substitution, placement and
// pupil-assignment services; placed courses on the parts.

#include "services/classes/ServicePartition.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/eleves/ServiceRelationRessourceEleveVuz.h"
#include "services/parametres/ServiceParametresConfiguration.h"
#include "services/parties/ServiceGestionParties.h"
#include "services/parties/ServicePartieDeClasse.h"
#include "services/parties/ServiceRelationPartiesDeClasse.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/support/FauxRessourcesDeleve.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/FauxServicesCours.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/classes/RelationPartiesDeClasse.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <functional>
#include <map>

// Takes a pupil out of a part by deleting his rows there; records the calls.
class TFauxRessourcesDeleveParties : public TFauxRessourcesDeleveBase {
    TAV_CLASSE(TFauxRessourcesDeleveParties, TFauxRessourcesDeleveBase)
public:
    using TFauxRessourcesDeleveBase::TFauxRessourcesDeleveBase;
    // One entry per call, in call order, written before the rows are deleted. It builds up over a
    // test, which clears it to count a later phase alone.
    QStringList Appels;
    // Run once the pupil has left the part.
    std::function<void(uint32_t)> ApresEnlever;
    void EnleverLEleveDeLaPartieEntreLesDates(uint32_t AEleve, uint32_t APartie, TDateTime,
                                              TDateTime,
                                              TypeOptionsChangementRessourcesDEleve) override {
        TXiRelationRessourceEleve &t = *BaseViVur()->XiRelationRessourceEleve;
        Appels.append(QStringLiteral("enlever %1 de %2").arg(AEleve).arg(APartie));
        t.Supprimer(
            t.RelationsDEleveEtRessource(AEleve, TypeGenreRessource::PartieDivision, APartie));
        // Called after the rows are gone, so a hook that deletes the same part again no longer
        // finds this pupil in it.
        if (ApresEnlever) ApresEnlever(APartie);
    }
};

// Records the weeks a substitute loses.
class TSubstitutSemaines : public TFauxSubstitut {
    TAV_CLASSE(TSubstitutSemaines, TFauxSubstitut)
public:
    using TFauxSubstitut::TFauxSubstitut;
    // Keyed by substitute course. Weeks add up over calls, so losing 4 to 5 and then 6 reads as 4
    // to 6.
    std::map<uint32_t, TypeDomaine> Enleves;
    void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                               uint32_t ADeposePar) override {
        Enleves[ASubstitut].AjouterDomaine(ADomaine);
        // The inherited method still has to run: the tests also read the "enlever" entry that
        // appears in the inherited Appels.
        TFauxSubstitut::EnleverDomaineSubstitutMemeVerrouille(ASubstitut, ADomaine, ADeposePar);
    }
};

// Makes the trial pupils of the dated link check.
TAV_FAUX_SERVICE(TFauxServiceEleveParties, IServiceEleve)
class TCreateurEleves : public TFauxServiceEleveParties {
    TAV_CLASSE(TCreateurEleves, TFauxServiceEleveParties)
public:
    using TFauxServiceEleveParties::TFauxServiceEleveParties;
    // The cast is unchecked, so this service may only be created over a base that really is a
    // TBaseEcoleEssai.
    void Creer(const QString &ANom, const QString &APrenom, const TDateTime &ADateNaissance,
               uint32_t &ANumeroCree) override {
        ANumeroCree =
            static_cast<TBaseEcoleEssai *>(BaseViVur())->CreerEleve(ANom, APrenom, ADateNaissance);
    }
};

// The link service over an analyser a test may replace.
class TServiceGestionPartiesEssai : public TServiceGestionParties {
    TAV_CLASSE(TServiceGestionPartiesEssai, TServiceGestionParties)
public:
    using TServiceGestionParties::TServiceGestionParties;
    // Left empty, the service keeps its own analyser. Once set, it serves each later link check
    // until it is replaced, and it must return a new object each time because ownership passes to
    // the caller.
    std::function<std::unique_ptr<IAnalyseurLienParties>(TypeModeAnalyseSuperposition)> Analyseur;

protected:
    std::unique_ptr<IAnalyseurLienParties>
    CreerAnalyseur(TypeModeAnalyseSuperposition AMode) override {
        return Analyseur ? Analyseur(AMode) : TServiceGestionParties::CreerAnalyseur(AMode);
    }
};

// The class-part service whose removal from courses only takes the part out of its course
// relations and groups, and records the courses it was told to delete.
class TServicePartieDeClasseEssai : public TServicePartieDeClasse {
    TAV_CLASSE(TServicePartieDeClasseEssai, TServicePartieDeClasse)
public:
    using TServicePartieDeClasse::TServicePartieDeClasse;
    // Holds counts, not course numbers, in the order normal, substitute, historic: part 12 with
    // two normal courses and one substitute gives "12: 2 1 0".
    QStringList Retraits;

protected:
    void RetirerDesCours(uint32_t APartie, std::span<const uint32_t> ANormaux,
                         std::span<const uint32_t> ASubstituts,
                         std::span<const uint32_t> AHistoriques) override {
        TBaseViVur &b = *BaseViVur();
        Retraits.append(QStringLiteral("%1: %2 %3 %4")
                            .arg(APartie)
                            .arg(ANormaux.size())
                            .arg(ASubstituts.size())
                            .arg(AHistoriques.size()));
        // The courses themselves stay in the base. Rows are looked up by number and by kind, so
        // those of another kind of resource with the same number are left alone.
        b.XiRelationCoursRessource->Supprimer(b.XiRelationCoursRessource->RelationsDeRessource(
            APartie, TypeGenreRessource::PartieDivision));
        b.XiRelationGroupeComposante->Supprimer(b.XiRelationGroupeComposante->RelationsDeComposante(
            APartie, TypeGenreRessource::PartieDivision));
    }
};

// The concrete pointers give access to records and hooks, the interface pointers are for making
// calls. Both reach the same services: an analyser set through Gestion is used by a call through
// Liens.
struct TEcolePartiesEssai : TEcoleSuppressionEssai {
    using G = TypeGenreRessource;
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceGestionPartiesEssai> Gestion;
    TPtr<TSubstitutSemaines> Substitut;
    TPtr<TFauxPlacementCoursDirect> Placement;
    TPtr<TFauxRessourcesDeleveParties> Ressources;
    TPtr<TServicePartieDeClasseEssai> PartiesEssai;
    TPtr<IServiceGestionParties> Liens;
    TPtr<IServiceIntegriteGestionParties> Integrite;
    TPtr<IServiceRelationPartiesDeClasse> Lignes;
    TPtr<IServicePartieDeClasse> Parties;
    TPtr<IServiceRelationRessourceEleveVuz> Membres;
    // A GAEV partition of the class with two parts.
    uint32_t Gaev = 0, V1 = 0, V2 = 0;

    TEcolePartiesEssai() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceRelationPartiesDeClasse>(&Liste, Base.get());
        Gestion = Creer<TServiceGestionPartiesEssai>(&Liste, Base.get());
        PartiesEssai = Creer<TServicePartieDeClasseEssai>(&Liste, Base.get());
        Creer<TServiceRelationRessourceEleveVuz>(&Liste, Base.get());
        Creer<TServicePartition>(&Liste, Base.get());
        Creer<TServiceParametresConfiguration>(&Liste, Base.get());
        Substitut = Creer<TSubstitutSemaines>(&Liste, Base.get());
        Placement = Creer<TFauxPlacementCoursDirect>(&Liste, Base.get());
        Ressources = Creer<TFauxRessourcesDeleveParties>(&Liste, Base.get());
        Creer<TCreateurEleves>(&Liste, Base.get());
        // These lookups come after the creations above because the list can only hand out services
        // already created into it.
        Liens = Liste.GetService<IServiceGestionParties>();
        Integrite = Liste.GetService<IServiceIntegriteGestionParties>();
        Lignes = Liste.GetService<IServiceRelationPartiesDeClasse>();
        Parties = Liste.GetService<IServicePartieDeClasse>();
        Membres = Liste.GetService<IServiceRelationRessourceEleveVuz>();
        // Weeks 1 to 44, A the odd ones, B the even ones, so that courses have weeks to meet on.
        TypeDomaine a, b;
        // Weeks 1, 3 … 43 go to a and 2, 4 … 44 to b: twenty-two each, with no overlap, together
        // covering the 1 to 44 given to H.
        for (uint32_t c = 1; c <= 44; ++c) (c % 2 ? a : b).AjouterCycle(c);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Semaines(1, 44));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
        Gaev = Partition(Classe, GAPAucun, u"Accompagnement"_s);
        // Partition() takes no GAEV flag, so the stored row is read, changed and written back.
        TypePartition p = Base->XiPartition->GetExistant(Gaev);
        p.Gaev = true;
        Base->XiPartition->Modifier(Gaev, p);
        V1 = Partie(Classe, Gaev, u"V1"_s);
        V2 = Partie(Classe, Gaev, u"V2"_s);
    }
    // The fixture's own references go first, so that emptying the list can end the services while
    // the inherited Base they were created over is still alive. A TPtr added to the fixture needs
    // its reset here too.
    ~TEcolePartiesEssai() override {
        Liens.reset();
        Integrite.reset();
        Lignes.reset();
        Parties.reset();
        Membres.reset();
        Gestion.reset();
        Substitut.reset();
        Placement.reset();
        Ressources.reset();
        PartiesEssai.reset();
        Liste.Vider();
        // Liste is destroyed before the inherited Base, which would otherwise keep a pointer to a
        // dead list.
        Base->SetListeProxies(nullptr);
    }

    // Both rows of a link, straight into the table.
    void Lier(uint32_t AP, uint32_t AQ, bool AObligatoire = false) {
        // A link is two rows, one per direction, with the same flag. The link service's rules are
        // not applied here.
        for (const auto &[a, b] : {std::pair(AP, AQ), std::pair(AQ, AP)})
            Base->XiRelationPartiesDeClasse->Creer(
                TypeRelationPartiesDeClasse{0, a, b, AObligatoire});
    }
    // A single row, in one direction only, does not count as a link.
    bool SontLiees(uint32_t AP, uint32_t AQ) const {
        return Base->XiRelationPartiesDeClasse->EstRelation(AP, AQ) &&
               Base->XiRelationPartiesDeClasse->EstRelation(AQ, AP);
    }
    // Reads the flag of the AP to AQ row alone. That row must exist, so check SontLiees first.
    bool Obligatoire(uint32_t AP, uint32_t AQ) const {
        return Base->XiRelationPartiesDeClasse
            ->GetExistant(Base->XiRelationPartiesDeClasse->NumeroRelation(AP, AQ))
            .Obligatoire;
    }
    // A course placed at APlace on AWeeks holding the resources.
    uint32_t CoursPlace(uint32_t APlace, std::initializer_list<TRessourceEssai> ARessources,
                        TypeStatutCours AStatut = EnseignementNormal,
                        TypeDomaine ASemaines = Semaines(1, 20)) {
        // The row is written directly, without going through the placement service. Two such
        // courses get in each other's way when they share a place and a week: two at place 3 with
        // the default weeks 1 to 20 do, places 3 and 5 do not, and a substitute on weeks 4 to 6
        // meets the default on exactly those three.
        const uint32_t n = Cours(ARessources, AStatut);
        TypeCours c = Base->XiCours->GetExistant(n);
        c.Place = APlace;
        c.Etat = Pose;
        c.DomaineCours = ASemaines;
        Base->XiCours->Modifier(n, c);
        return n;
    }
    // Tests take one before and one after a call; an empty Difference between the two means that
    // nothing changed.
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};
