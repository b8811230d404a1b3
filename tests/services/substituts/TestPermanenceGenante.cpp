#include "services/substituts/EssaiCreationSubstitut.h"

#include "services/cours/ServiceCoursDirect.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxPartitionPermanence.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesRessourcesPartagees.h"

#include <QMap>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Reaches the putting back of a study hall in the way directly: making room reaches it only
// for normal and history study halls.
class TPermanencesEssai : public TServiceSubstitutDirect {
    TAV_CLASSE(TPermanencesEssai, TServiceSubstitutDirect)
public:
    using TServiceSubstitutDirect::RetablirPermanenceGenante;
    using TServiceSubstitutDirect::TServiceSubstitutDirect;
};

// The same, with the second taking off of a resource refused, the first one done.
class TPermanencesRefusEssai : public TPermanencesEssai {
    TAV_CLASSE(TPermanencesRefusEssai, TPermanencesEssai)
public:
    using TPermanencesEssai::TPermanencesEssai;
    int32_t Retraits = 0;
    uint32_t ModifierRessourceSubstitut(uint32_t ACoursModele, TypeGenreRessource AGenre,
                                        uint32_t ARemplacee, uint32_t ARemplacante,
                                        bool ARemplacerSalles, uint32_t ASalle,
                                        TypeDomaine ADomaineRemplace,
                                        TypeDomaine ADomaineRemplacant, uint32_t APlace,
                                        uint32_t ADuree, TypeForcageSubstitut AForcer,
                                        TypeOptionsModifRessourceSubstitut AOptions) override {
        if (ARemplacee != 0 && ++Retraits == 2)
            throw EDomaineRefusePourCours(QStringLiteral("refus d'essai"));
        return TPermanencesEssai::ModifierRessourceSubstitut(
            ACoursModele, AGenre, ARemplacee, ARemplacante, ARemplacerSalles, ASalle,
            ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer, AOptions);
    }
};

// A study hall of class 6A (four pupils) with its supervisor and its room, in the way of a
// substitute of another teacher at place 2 on week 4; the class parts it needs are found or
// made in the class's study-hall partition.
struct PermanenceGenante : TEssaiCreationSubstitut {
    uint32_t Classe6A = 0, Groupe6A = 0, SalleEtude = 0, Surveillant = 0;
    TCardinalDynArray Eleves;

    void SetUp() override {
        TEssaiCreationSubstitut::SetUp();
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TFauxPartitionPermanence>(&Liste, Base.get());
        ::Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
        ::Creer<TFauxAffectationParties>(&Liste, Base.get());
        Classe6A = Classe(QStringLiteral("6A"));
        Groupe6A = Partie(Classe6A, QStringLiteral("6A gr1"));
        SalleEtude = Salle(QStringLiteral("Etude"));
        Surveillant = Prof(QStringLiteral("Surveillant"));
        for (int32_t i = 0; i < 4; ++i) {
            const uint32_t e = Base->CreerEleve(QStringLiteral("Eleve%1").arg(i));
            Inscrire(G::Classe, Classe6A, e);
            if (i < 2) Inscrire(G::PartieDivision, Groupe6A, e);
            Eleves.append(e);
        }
    }
    void Inscrire(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve) {
        TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve->Defaut();
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = Base->ParametresAnnee->GetPremiereDate();
        r.DateFin = Base->ParametresAnnee->GetDerniereDate();
        Base->XiRelationRessourceEleve->Creer(r);
    }
    uint32_t Permanence(uint32_t APlace, uint32_t ADuree,
                        TypeStatutCours AStatut = EnseignementNormal) {
        const TypeDomaine semaines = AStatut == EnseignementNormal ? Toutes : Cycles({4});
        const uint32_t g = CreerCours(*Base, semaines, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.Place = APlace;
            r.Duree = ADuree;
            r.DomaineCours = semaines;
            r.Periode = TypeGenrePeriode::SemaineAB;
            r.Etat = Pose;
            r.EstPermanence = true;
        });
        Lier(g, G::Professeur, Surveillant, semaines);
        Lier(g, G::Classe, Classe6A, semaines);
        Lier(g, G::Salle, SalleEtude, semaines);
        return g;
    }
    // A substitute at place 2 on the week of a course of the teacher with the resource.
    uint32_t SubstitutPour(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ASemaine) {
        const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
        Lier(normal, AGenre, ARessource);
        return Service->CreerSubstitutPlace(normal, Cycles({ASemaine}), Cycles({ASemaine}), 2, 1,
                                            cForcerCyclesSaufVerrouilles, {}, cRolePourSubstitut,
                                            false);
    }
    // The substitutes of the study hall on the week, by place.
    QMap<uint32_t, uint32_t> Substituts(uint32_t AGenant, uint32_t ASemaine) const {
        QMap<uint32_t, uint32_t> r;
        for (const uint32_t s :
             Base->XiRelationCoursSubstitut->CoursSubstitutsDe(AGenant, Cycles({ASemaine}), false))
            r.insert(Base->XiCours->GetPlace(s), s);
        return r;
    }
    QSet<uint32_t> ElevesDe(uint32_t APartie) const {
        QSet<uint32_t> r;
        for (const uint32_t e : Base->RequetesEleve->ElevesDePartieSurDomaine(APartie, Cycles({4}),
                                                                              GAEV_SansImportance))
            r.insert(e);
        return r;
    }
};

// What the substitute shares with the study hall: the class itself, or a part of it (the
// class then also listed as held otherwise); a group holding the class counts as well.
TEST_F(PermanenceGenante, RessourcesPartagees) {
    const uint32_t g = Permanence(2, 1);
    TypeGroupe groupe = Base->XiGroupe->Defaut();
    groupe.NomTav = QStringLiteral("G6A");
    groupe.NomDorvane = QStringLiteral("G6A");
    const uint32_t numeroGroupe = Base->XiGroupe->Creer(groupe);
    TypeRelationGroupeComposante composante = Base->XiRelationGroupeComposante->Defaut();
    composante.NumeroGroupe = numeroGroupe;
    composante.GenreComposante = G::Classe;
    composante.NumeroComposante = Classe6A;
    Base->XiRelationGroupeComposante->Creer(composante);
    const TRequetesRessourcesPartagees requete(*Base->XiRelationCoursRessource,
                                               *Base->XiPartieDeClasse,
                                               *Base->XiRelationGroupeComposante);
    const TypeGenreRessourceEtNumero classe(G::Classe, Classe6A);
    const struct {
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TypeDomaine Semaines, Partagees;
        bool Autrement;
    } cas[] = {{G::Classe, Classe6A, Semaines(3, 5), Semaines(4, 5), false},
               {G::PartieDivision, Groupe6A, Cycles({4}), Cycles({4}), true},
               {G::Groupe, numeroGroupe, Toutes, Semaines(4, 10), false},
               {G::Professeur, Prof(QStringLiteral("Autre")), Toutes, {}, false}};
    for (const auto &c : cas) {
        const uint32_t s = Placer(EnseignementRemplacement, 5, c.Semaines);
        Base->XiRelationCoursRessource->Supprimer(
            Base->XiRelationCoursRessource->RelationsDuCours(s));
        Lier(s, c.Genre, c.Ressource, c.Semaines);
        TDomaineParGenreRessourceEtNumero partagees;
        TypeEnsembleGenreRessourceEtNumero autrement;
        requete.RessourcesPartagees(g, s, Semaines(4, 10), partagees, autrement);
        EXPECT_EQ(partagees.GetDomaine(classe), c.Partagees) << int(c.Genre);
        EXPECT_EQ(partagees.Count(), c.Partagees.EstVide() ? 0 : 1) << int(c.Genre);
        EXPECT_EQ(autrement.Contains(classe), c.Autrement) << int(c.Genre);
    }
}

// The substitute takes the whole class: the copy during its time keeps the supervisor and
// the room, no class and no part; a group of the class: the copy holds a part of the other
// pupils, made the first time and found again the next.
TEST_F(PermanenceGenante, LaCopieSansLesElevesDuSubstitut) {
    const uint32_t g = Permanence(2, 1);
    const int32_t parties = Base->XiPartieDeClasse->NombreArticles();
    ASSERT_NE(SubstitutPour(G::Classe, Classe6A, 4), 0u);
    EXPECT_EQ(AnnuleePour(g), Cycles({4}));
    uint32_t copie = Substituts(g, 4).value(2);
    ASSERT_NE(copie, 0u);
    EXPECT_TRUE(Base->XiCours->GetExistant(copie).EstPermanence);
    EXPECT_EQ(Ressources(copie, G::Professeur), TCardinalDynArray{Surveillant});
    EXPECT_EQ(Ressources(copie, G::Salle), TCardinalDynArray{SalleEtude});
    EXPECT_TRUE(Ressources(copie, G::Classe).isEmpty());
    EXPECT_TRUE(Ressources(copie, G::PartieDivision).isEmpty());
    EXPECT_EQ(Base->XiPartieDeClasse->NombreArticles(), parties);

    ASSERT_NE(SubstitutPour(G::PartieDivision, Groupe6A, 6), 0u);
    copie = Substituts(g, 6).value(2);
    ASSERT_NE(copie, 0u);
    EXPECT_TRUE(Ressources(copie, G::Classe).isEmpty());
    const TCardinalDynArray partie = Ressources(copie, G::PartieDivision);
    ASSERT_EQ(partie.size(), 1);
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(partie[0]).Nom, QStringLiteral("Permanence_1"));
    EXPECT_EQ(ElevesDe(partie[0]), (QSet<uint32_t>{Eleves[2], Eleves[3]}));
    EXPECT_EQ(Base->XiPartieDeClasse->NombreArticles(), parties + 1);

    ASSERT_NE(SubstitutPour(G::PartieDivision, Groupe6A, 8), 0u);
    EXPECT_EQ(Ressources(Substituts(g, 8).value(2), G::PartieDivision), partie);
    EXPECT_EQ(Base->XiPartieDeClasse->NombreArticles(), parties + 1);
}

// A study hall of three places around the substitute's one: its first and last places keep
// a study hall of their own on the week, whole, and the middle one the copy.
TEST_F(PermanenceGenante, LesPartiesAvantEtApres) {
    const uint32_t g = Permanence(1, 3);
    ASSERT_NE(SubstitutPour(G::Classe, Classe6A, 4), 0u);
    const QMap<uint32_t, uint32_t> substituts = Substituts(g, 4);
    ASSERT_EQ(substituts.keys(), (QList<uint32_t>{1, 2, 3}));
    for (const uint32_t place : {1u, 3u}) {
        const uint32_t s = substituts.value(place);
        EXPECT_EQ(Base->XiCours->GetExistant(s).Duree, 1u);
        EXPECT_EQ(Base->XiCours->GetDomaineCours(s), Cycles({4}));
        EXPECT_EQ(Ressources(s, G::Classe), TCardinalDynArray{Classe6A});
    }
    EXPECT_TRUE(Ressources(substituts.value(2), G::Classe).isEmpty());
    EXPECT_TRUE(Substituts(g, 5).isEmpty());
}

} // namespace

// The substitute is at its place when the copy is posed there: without the class and the room
// they share, the copy is not in its way, and the substitute keeps its week, place, resources
// and link.
TEST_F(PermanenceGenante, LeSubstitutDejaPlaceResteEntier) {
    const uint32_t g = Permanence(2, 1);
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Lier(normal, G::Classe, Classe6A);
    Lier(normal, G::Salle, SalleEtude);
    const uint32_t s =
        Service->CreerSubstitutPlace(normal, Cycles({4}), Cycles({4}), 2, 1,
                                     cForcerCyclesSaufVerrouilles, {}, cRolePourSubstitut, false);
    ASSERT_NE(s, 0u);
    ASSERT_TRUE(Base->XiCours->Existe(s));
    EXPECT_EQ(Base->XiCours->GetPlace(s), 2u);
    EXPECT_EQ(Base->XiCours->GetDomaineCours(s), Cycles({4}));
    EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_EQ(Ressources(s, G::Classe), TCardinalDynArray{Classe6A});
    EXPECT_EQ(Ressources(s, G::Salle), TCardinalDynArray{SalleEtude});
    EXPECT_EQ(Base->XiRelationCoursSubstitut->DomaineDeSubstitution(normal, s), Cycles({4}));
    const uint32_t copie = Substituts(g, 4).value(2);
    ASSERT_NE(copie, 0u);
    EXPECT_NE(copie, s);
    EXPECT_EQ(Ressources(copie, G::Professeur), TCardinalDynArray{Surveillant});
    EXPECT_TRUE(Ressources(copie, G::Salle).isEmpty());
    EXPECT_TRUE(Ressources(copie, G::Classe).isEmpty());
}

// A substitute study hall of three places in the way of a substitute not yet on the grid: it
// moves whole to the common place, keeps a study hall of its own before and after, and then
// loses the class it shares there.
TEST_F(PermanenceGenante, UnePermanenceSubstitutDeplaceePuisSansLesPartagees) {
    const TPtr<TPermanencesEssai> service = ::Creer<TPermanencesEssai>(&Liste, Base.get());
    const uint32_t g = Permanence(1, 3, EnseignementRemplacement);
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Lier(normal, G::Classe, Classe6A);
    const uint32_t tmp = Api->CreerSubstitutTmp(normal, Cycles({4}), Cycles({4}), 1);
    uint32_t genant = g;
    EXPECT_TRUE(service->RetablirPermanenceGenante(
        genant, Cycles({4}), tmp,
        TypePlaceEtDuree::Create(2, 1, TypeGenrePeriode::SemaineAB, Cycles({4})),
        cForcerCyclesSaufVerrouilles));
    ASSERT_TRUE(Base->XiCours->Existe(genant));
    const TypeCours n = Base->XiCours->GetExistant(genant);
    EXPECT_EQ(n.Place, 2u);
    EXPECT_EQ(n.Duree, 1u);
    EXPECT_EQ(n.DomaineCours, Cycles({4}));
    EXPECT_TRUE(n.EstPermanence);
    EXPECT_EQ(Ressources(genant, G::Professeur), TCardinalDynArray{Surveillant});
    EXPECT_EQ(Ressources(genant, G::Salle), TCardinalDynArray{SalleEtude});
    EXPECT_TRUE(Ressources(genant, G::Classe).isEmpty());
    // Before and after: a study hall of one place each on the week, the class kept.
    QMap<uint32_t, uint32_t> autour;
    for (const uint32_t c : CoursReels())
        if (c != genant && Base->XiCours->GetExistant(c).EstPermanence) {
            EXPECT_FALSE(autour.contains(Base->XiCours->GetPlace(c))) << c;
            autour.insert(Base->XiCours->GetPlace(c), c);
        }
    ASSERT_EQ(autour.keys(), (QList<uint32_t>{1, 3}));
    for (const uint32_t c : autour) {
        const TypeCours r = Base->XiCours->GetExistant(c);
        EXPECT_EQ(r.Duree, 1u);
        EXPECT_EQ(r.DomaineCours, Cycles({4}));
        EXPECT_TRUE(r.EstPermanence);
        EXPECT_EQ(Ressources(c, G::Classe), TCardinalDynArray{Classe6A});
    }
    Api->LibererSubstitutTmp(tmp);
}

// The same study hall sharing its class and its room with the substitute, the room's taking
// off refused after the class was taken off: the answer is False and only the taking off is
// undone. The study hall stays moved to the common place with both resources, its places
// before and after kept, and no transaction is left open.
TEST_F(PermanenceGenante, UnePermanenceSubstitutRefuseeGardeSesRessources) {
    const TPtr<TPermanencesRefusEssai> service =
        ::Creer<TPermanencesRefusEssai>(&Liste, Base.get());
    const uint32_t g = Permanence(1, 3, EnseignementRemplacement);
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Lier(normal, G::Classe, Classe6A);
    Lier(normal, G::Salle, SalleEtude);
    const uint32_t tmp = Api->CreerSubstitutTmp(normal, Cycles({4}), Cycles({4}), 1);
    uint32_t genant = g;
    EXPECT_FALSE(service->RetablirPermanenceGenante(
        genant, Cycles({4}), tmp,
        TypePlaceEtDuree::Create(2, 1, TypeGenrePeriode::SemaineAB, Cycles({4})),
        cForcerCyclesSaufVerrouilles));
    EXPECT_EQ(service->Retraits, 2);
    EXPECT_FALSE(Base->TransactionEnCours());
    ASSERT_NE(genant, 0u);
    ASSERT_TRUE(Base->XiCours->Existe(genant));
    const TypeCours n = Base->XiCours->GetExistant(genant);
    EXPECT_EQ(n.Place, 2u);
    EXPECT_EQ(n.Duree, 1u);
    EXPECT_EQ(n.DomaineCours, Cycles({4}));
    EXPECT_EQ(Ressources(genant, G::Professeur), TCardinalDynArray{Surveillant});
    EXPECT_EQ(Ressources(genant, G::Classe), TCardinalDynArray{Classe6A});
    EXPECT_EQ(Ressources(genant, G::Salle), TCardinalDynArray{SalleEtude});
    QList<uint32_t> places;
    for (const uint32_t c : CoursReels())
        if (c != genant && Base->XiCours->GetExistant(c).EstPermanence)
            places.append(Base->XiCours->GetPlace(c));
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (QList<uint32_t>{1, 3}));
    Api->LibererSubstitutTmp(tmp);
}
