#include "services/calendrier/ServiceJourFerie.h"
#include "services/contrats/ServicesAutourDesFeries.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceDizudo.h"
#include "services/substituts/CorrectionCoursEssai.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/calendrier/JourFerie.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/ListeCardinalDomaine.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/requetes/RequetesDatesCycles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Exceptionnels : TEssaiSubstitutionCorrigee {
    uint32_t Etiquette = 0;
    uint32_t Delegue = 0;
    void SetUp() override {
        TEssaiSubstitutionCorrigee::SetUp();
        Delegue = Prof(QStringLiteral("Delegue"));
        TypeEtiquetteCours e{};
        e.OrigineCreation = OCEC_Utilisateur;
        e.Raison = QStringLiteral("Sortie");
        Etiquette = Base->XiEtiquetteCours->Creer(e);
    }
    // A substitute of the teacher's normal course at APlace over its weeks, labelled on each
    // of them and with rights given to the teacher and another, linked to the normal course
    // over ALien.
    uint32_t Substitut(uint32_t ANormal, uint32_t APlace, TypeDomaine ASemaines, TypeDomaine ALien,
                       uint32_t AProfesseur) {
        const uint32_t s = Placer(EnseignementRemplacement, APlace, ASemaines, AProfesseur);
        SubstituerCours(*Base, ANormal, s, ALien);
        for (uint32_t c = 1; c <= 62; ++c)
            if (ASemaines.Contient(c))
                Base->XiRelationCoursEtiquette->Creer(
                    TypeRelationCoursEtiquette{0, s, Etiquette, c});
        // Two rights, so that each copy must take an identifier of its own.
        for (const uint32_t pour : {AProfesseur, Delegue}) {
            uint32_t cree = 0;
            Droits->Creer(GPD_SuppressionCours, TypePrecisionDroitPour{GPDP_Professeur, pour},
                          TypePrecisionDroitSur{GPDS_Cours, s}, cree);
        }
        return s;
    }
    TypeDomaine Etiquetees(uint32_t ACours) const {
        TypeDomaine d;
        for (uint32_t c = 1; c <= 62; ++c)
            if (Base->XiRelationCoursEtiquette->EtiquetteDeCoursEtCycle(ACours, c) == Etiquette)
                d.AjouterCycle(c);
        return d;
    }
    TypeDomaine DomaineDe(uint32_t ACours) const {
        const TypeCours *c = Base->XiCours->Get(ACours);
        return c ? c->DomaineCours : TypeDomaine();
    }
    int TemporairesRestants() const {
        int n = 0;
        for (const uint32_t c : Base->XiCours->TousLesNumeros())
            if (EstCoursTemporaire(*Base, c)) ++n;
        return n;
    }
    void Transformer(uint32_t ACours, TypeDomaine ADomaine) {
        Service->TransformerCoursDeSubstitutionEnExceptionnels(
            TypeCardinalDomaineDynArray{TypeCardinalDomaine::Create(ACours, ADomaine)});
    }
};

// The copy stands where the substitute stood, so making room for it takes all the
// substitute's weeks and deletes it. What hung on it must reach the copy first, and the
// normal course, re-cancelled when its substitute goes, must see the copy in its way: it
// stays away instead of coming back under the copy.
TEST_F(Exceptionnels, SubstitutSupprimeParLaPlaceFaite) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const TypeDomaine semaines = Cycles({4, 5});
    const uint32_t s = Substitut(normal, 0, semaines, semaines, Professeur);
    const auto avant = CoursReels();

    Transformer(s, semaines);
    EXPECT_FALSE(Base->XiCours->Existe(s));
    const uint32_t r = Nouveau(avant);
    ASSERT_NE(r, 0u);
    EXPECT_EQ(Lire(r).StatutCours, EnseignementRemplacement);
    EXPECT_EQ(Lire(r).DomaineCours, semaines);
    EXPECT_EQ(Base->XiCours->GetPlace(r), 0u);
    EXPECT_EQ(Ressources(r, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_FALSE(Base->XiRelationCoursSubstitut->EstSubstitutDUnCours(r));
    EXPECT_EQ(Etiquetees(r), semaines);
    EXPECT_EQ(Base->XiPrecisionDroit->PrecisionsDuCours(r).size(), 2);
    EXPECT_EQ(AnnuleePour(normal), semaines);
    EXPECT_EQ(TemporairesRestants(), 0);
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// The weeks made exceptional: those of the pair when the link holds several weeks, all the
// substitute's when it holds one. The substitute keeps the rest, its link and labels with it.
TEST_F(Exceptionnels, SemainesRendues) {
    const struct {
        const char *Cas;
        TypeDomaine Substitut, Lien, Demande, Copie;
    } cas[] = {
        {"entier", Cycles({4, 5}), Cycles({4, 5}), Cycles({4, 5}), Cycles({4, 5})},
        {"une semaine demandée", Cycles({4, 5, 6}), Cycles({4, 5, 6}), Cycles({5}), Cycles({5})},
        {"lien d'une semaine", Cycles({4}), Cycles({4}), Cycles({9}), Cycles({4})},
    };
    uint32_t numero = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t professeur = Prof(QStringLiteral("P%1").arg(++numero));
        const uint32_t normal = Placer(EnseignementNormal, 0, Toutes, professeur);
        const uint32_t s = Substitut(normal, 1, c.Substitut, c.Lien, professeur);
        const auto avant = CoursReels();

        Transformer(s, c.Demande);
        const uint32_t r = Nouveau(avant);
        ASSERT_NE(r, 0u);
        EXPECT_EQ(DomaineDe(r), c.Copie);
        EXPECT_EQ(Base->XiCours->GetPlace(r), 1u);
        EXPECT_FALSE(Base->XiRelationCoursSubstitut->EstSubstitutDUnCours(r));
        EXPECT_EQ(Etiquetees(r), c.Copie);
        const TypeDomaine reste = c.Substitut - c.Copie;
        EXPECT_EQ(DomaineDe(s), reste);
        if (!reste.EstVide()) {
            EXPECT_EQ(Base->XiRelationCoursSubstitut->DomaineDeSubstitution(normal, s), reste);
            EXPECT_EQ(Etiquetees(s), reste);
        }
        EXPECT_EQ(TemporairesRestants(), 0);
    }
}

// Nothing to make exceptional: a course no link names as substitute (a normal course, a
// substitute of no normal course), or weeks the substitute does not have.
TEST_F(Exceptionnels, RienATransformer) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t seul = Placer(EnseignementRemplacement, 2, Cycles({4}));
    const uint32_t s = Substitut(normal, 1, Cycles({4, 5}), Cycles({4, 5}), Professeur);
    const struct {
        const char *Cas;
        uint32_t Cours;
        TypeDomaine Demande;
    } cas[] = {
        {"cours normal", normal, Cycles({4})},
        {"substitut sans lien", seul, Cycles({4})},
        {"hors de ses semaines", s, Cycles({9})},
    };
    for (const auto &c : cas) {
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        Transformer(c.Cours, c.Demande);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString())
            << c.Cas;
    }
}

// A copy that cannot be posed (the substitute is not on the grid): the refusal passes on,
// the substitute is back as it was, with what hangs on it, and no temporary course is left.
TEST_F(Exceptionnels, PoseRefusee) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s = Substitut(normal, 1, Cycles({4, 5}), Cycles({4, 5}), Professeur);
    Modifier(s, [&](TypeCours &c) {
        c.Place = PlacesParCycle();
        c.Etat = EnEchec;
    });
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        Transformer(s, Cycles({4, 5}));
        ADD_FAILURE() << "pose acceptée";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Placement substitut sur place invalide"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// Through the substitutes' interface: the association handed on as its pairs, the copy made,
// and a refused pose passed on with the API events released.
TEST_F(Exceptionnels, ParLInterfaceDesSubstituts) {
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(*Base);
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s = Substitut(normal, 1, Cycles({4, 5, 6}), Cycles({4, 5, 6}), Professeur);
    const auto avant = CoursReels();
    TAssociationCardinalDomaine demande;
    demande.AjouterDomaine(s, Cycles({5}));
    api->TransformerCoursDeSubstitutionEnExceptionnels(&demande);
    const uint32_t r = Nouveau(avant);
    ASSERT_NE(r, 0u);
    EXPECT_EQ(DomaineDe(r), Cycles({5}));
    EXPECT_EQ(DomaineDe(s), Cycles({4, 6}));
    EXPECT_FALSE(Base->XiRelationCoursSubstitut->EstSubstitutDUnCours(r));

    // Nil is empty: nothing changes.
    const TInstantaneBase rien = TInstantaneBase::Prendre(*Base);
    api->TransformerCoursDeSubstitutionEnExceptionnels(nullptr);
    EXPECT_EQ(TInstantaneBase::Difference(rien, TInstantaneBase::Prendre(*Base)), QString());

    Modifier(s, [&](TypeCours &c) {
        c.Place = PlacesParCycle();
        c.Etat = EnEchec;
    });
    const TInstantaneBase refus = TInstantaneBase::Prendre(*Base);
    demande.AjouterDomaine(s, Cycles({4}));
    EXPECT_THROW(api->TransformerCoursDeSubstitutionEnExceptionnels(&demande), EArgumentInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(refus, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

// A holiday on the day of a substitute: the normal course keeps its history, the substitute
// loses the holiday's week with the holiday's substitutions, and nothing refuses.
TEST_F(Exceptionnels, UnFerieSurLeJourDUnSubstitut) {
    const auto feries = ::Creer<TServiceJourFerie>(&Liste, Base.get());
    ::Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
    ::Creer<TAPICoursHistorique>(&Liste, Base.get());
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s = Substitut(normal, 1, Cycles({4, 5, 6}), Cycles({4, 5, 6}), Professeur);
    const TDateTime lundi = Base->RequetesDatesCycles->PremierJourOuvreDeSemaine(6);
    bool deposes = false;
    feries->ModifierLesDatesFeriees(TypeDateEffet::MakeAnnuelAction, {},
                                    std::vector<TypeIntervalDateTime>{{lundi, lundi}}, false, false,
                                    false, false, {}, deposes);
    EXPECT_FALSE(DomaineDe(s).Contient(6));
    EXPECT_EQ(Base->XiJourFerie->NombreArticles(), 1u);
}

// Refuses the last call of a holiday change, once everything else has been done.
class TAbsencesRefusees : public TServiceDizudo, public IServiceAbsenceEleveFeries {
    TAV_INTERFACES(TAbsencesRefusees, TServiceDizudo, IServiceAbsenceEleveFeries)
    TAV_CLASSE(TAbsencesRefusees, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    void ConvertirSuivantJoursOuvresEtFeries(bool) override {
        throw EArgumentInvalide(QStringLiteral("Absences refusées"));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAbsenceEleveFeries::IID));
    }
};

struct ExceptionnelsFeries : Exceptionnels {
    TPtr<IServiceJourFerie> Feries;
    void SetUp() override {
        Exceptionnels::SetUp();
        Feries = ::Creer<TServiceJourFerie>(&Liste, Base.get());
        // The normal courses of the holiday's days keep their history.
        ::Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        ::Creer<TAPICoursHistorique>(&Liste, Base.get());
    }
    void TearDown() override {
        Feries.reset();
        Exceptionnels::TearDown();
    }
    TDateTime Lundi(uint32_t ASemaine) const {
        return Base->RequetesDatesCycles->PremierJourOuvreDeSemaine(int32_t(ASemaine));
    }
    void AjouterFerie(TDateTime AJour, bool AGarderSubstituts) {
        bool deposes = false;
        Feries->ModifierLesDatesFeriees(TypeDateEffet::MakeAnnuelAction, {},
                                        std::vector<TypeIntervalDateTime>{{AJour, AJour}}, false,
                                        false, false, AGarderSubstituts, {}, deposes);
    }
    TypeDomaine AnnuleeManuellement(uint32_t ACours) const {
        TypeDomaine d;
        for (const uint32_t a : Base->XiAnnulationCours->AnnulationsDuCours(ACours))
            if (Base->XiAnnulationCours->GetExistant(a).GenreCauseAnnulation == cacManuelle)
                d = d + Base->XiAnnulationCours->GetExistant(a).DomaineAnnulation;
        return d;
    }
};

// A holiday added on the Monday of a substitute's week. Kept, the substitute gives way on
// that week to an identical course standing for no normal course, also when it stands on
// another day for a Monday course; not kept, it only loses the week. Either way it keeps its
// other weeks with its link, and a manual cancellation of the Monday loses the week.
TEST_F(ExceptionnelsFeries, FerieSurLaSemaineDUnSubstitut) {
    ASSERT_GT(PlacesParJour(), 2u);
    const uint32_t mardi = PlacesParJour() + 1;
    const struct {
        const char *Cas;
        bool Garder;
        uint32_t Place;
        bool UneSemaine;
    } cas[] = {
        {"gardé", true, 1, false},
        {"gardé, substitut de la seule semaine", true, 1, true},
        {"gardé, substitut un autre jour", true, mardi, false},
        {"non gardé", false, 1, false},
        {"non gardé, substitut un autre jour", false, mardi, false},
    };
    uint32_t semaine = 2;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        // Each case on weeks and a teacher of its own.
        semaine += 4;
        const TypeDomaine ferie = Cycles({semaine});
        const TypeDomaine substituees =
            c.UneSemaine ? ferie : Cycles({semaine - 2, semaine - 1, semaine});
        const uint32_t professeur = Prof(QStringLiteral("P%1").arg(semaine));
        const uint32_t normal = Placer(EnseignementNormal, 0, Toutes, professeur);
        const uint32_t s = Substitut(normal, c.Place, substituees, substituees, professeur);
        const uint32_t annule = Placer(EnseignementNormal, 2, Toutes, professeur);
        AnnulerCours(*Base, annule, cacManuelle, Cycles({semaine - 1, semaine}));
        const auto avant = CoursReels();

        AjouterFerie(Lundi(semaine), c.Garder);
        EXPECT_TRUE(Base->XiJourFerie->EstFerie(Lundi(semaine)));
        const TypeDomaine reste = substituees - ferie;
        EXPECT_EQ(DomaineDe(s), reste);
        if (!reste.EstVide()) {
            EXPECT_EQ(Base->XiRelationCoursSubstitut->DomaineDeSubstitution(normal, s), reste);
        }
        EXPECT_EQ(AnnuleeManuellement(annule), Cycles({semaine - 1}));
        const uint32_t r = Nouveau(avant);
        if (!c.Garder) {
            EXPECT_EQ(r, 0u);
            continue;
        }
        ASSERT_NE(r, 0u);
        const TypeCours &copie = Lire(r);
        EXPECT_EQ(copie.StatutCours, EnseignementRemplacement);
        EXPECT_EQ(copie.DomaineCours, ferie);
        EXPECT_EQ(Base->XiCours->GetPlace(r), c.Place);
        EXPECT_EQ(Ressources(r, G::Professeur), TCardinalDynArray{professeur});
        EXPECT_EQ(Etiquetees(r), ferie);
        EXPECT_FALSE(Base->XiRelationCoursSubstitut->EstSubstitutDUnCours(r));
        EXPECT_EQ(TemporairesRestants(), 0);
    }
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// Two substitutes of the day, each of that week only: each gives way to its copy, and a
// course of the day that already stood for no normal course is kept with them.
TEST_F(ExceptionnelsFeries, DeuxSubstitutsDuJourGardes) {
    const TypeDomaine ferie = Cycles({6});
    const uint32_t autre = Prof(QStringLiteral("Autre"));
    const uint32_t premier = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t second = Placer(EnseignementNormal, 0, Toutes, autre);
    Substitut(premier, 1, ferie, ferie, Professeur);
    Substitut(second, 2, ferie, ferie, autre);
    const uint32_t seul = Placer(EnseignementRemplacement, 3, ferie, autre);
    const auto avant = CoursReels();

    AjouterFerie(Lundi(6), true);
    EXPECT_TRUE(Base->XiRelationCoursSubstitut->RelationsDuCoursNormal(premier).isEmpty());
    EXPECT_TRUE(Base->XiRelationCoursSubstitut->RelationsDuCoursNormal(second).isEmpty());
    EXPECT_EQ(DomaineDe(seul), ferie);
    // Each place of the day holds one course of that week, linked to none.
    for (const auto &[place, professeur] :
         {std::pair{1u, Professeur}, std::pair{2u, autre}, std::pair{3u, autre}}) {
        SCOPED_TRACE(place);
        TCardinalDynArray cours;
        for (const uint32_t c : CoursReels())
            if (Base->XiCours->GetPlace(c) == place && DomaineDe(c) == ferie) cours.append(c);
        ASSERT_EQ(cours.size(), 1);
        EXPECT_EQ(Lire(cours[0]).StatutCours, EnseignementRemplacement);
        EXPECT_EQ(Ressources(cours[0], G::Professeur), TCardinalDynArray{professeur});
        EXPECT_FALSE(Base->XiRelationCoursSubstitut->EstSubstitutDUnCours(cours[0]));
    }
    EXPECT_EQ(CoursReels().size(), avant.size());
    EXPECT_EQ(TemporairesRestants(), 0);
}

// A refusal after the substitutes were kept: the copies, the substitute's weeks, its link,
// the cancellation and the holiday all come back, and the locks are released.
TEST_F(ExceptionnelsFeries, UnRefusDefaitLesSubstitutsGardes) {
    const auto refus = ::Creer<TAbsencesRefusees>(&Liste, Base.get());
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Substitut(normal, 1, Cycles({4, 5, 6}), Cycles({4, 5, 6}), Professeur);
    const uint32_t annule = Placer(EnseignementNormal, 2, Toutes);
    AnnulerCours(*Base, annule, cacManuelle, Cycles({6}));
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        AjouterFerie(Lundi(6), true);
        ADD_FAILURE() << "changement accepté";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Absences refusées"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_EQ(Compteur().Compteur(), 0);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

} // namespace
