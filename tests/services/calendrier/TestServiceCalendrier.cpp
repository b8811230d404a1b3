#include "services/calendrier/EssaiCalendrier.h"
#include "services/calendrier/ServiceCalendrier.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/support/FauxServicesCours.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/tables/coeur/CustomXi.h"

namespace {

// Writes the preferred calendar of each class; refuses when told to.
class TFauxClasse : public TServiceDizudo, public IServiceClasse {
    TAV_INTERFACES(TFauxClasse, TServiceDizudo, IServiceClasse)
    TAV_CLASSE(TFauxClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    bool Refuser = false;
    TPtr<IResultat> ModifierCalendrierPreferentielTableau(std::span<const uint32_t> AClasses,
                                                          uint32_t ACalendrier,
                                                          TypeOptionOperationTableau) override {
        for (const uint32_t n : AClasses) {
            TypeClasse c = BaseViVur()->XiClasse->GetExistant(n);
            c.NumeroCalendrierPreferentiel = ACalendrier;
            BaseViVur()->XiClasse->Modifier(n, c);
        }
        if (Refuser) throw EEtapeRefusee(QStringLiteral("refus des classes"));
        return nullptr;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceClasse::IID));
    }
};

// Records the calendars whose availabilities are cleared.
class TFauxDisponibilite : public TServiceDizudo, public IServiceDisponibilite {
    TAV_INTERFACES(TFauxDisponibilite, TServiceDizudo, IServiceDisponibilite)
    TAV_CLASSE(TFauxDisponibilite, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    TCardinalDynArray Calendriers;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                     TypeOptionOperationTableau) override {
        return nullptr;
    }
    void CopierArticle(TypeGenreArticleDispo, uint32_t, uint32_t,
                       TypeOptionOperationTableau) override {}
    bool SupprimerAvantSuppressionPeriode(uint32_t ACalendrier) override {
        Calendriers.append(ACalendrier);
        return true;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceDisponibilite::IID));
    }
};

struct TEssaiServiceCalendrier : TEssaiCalendrier {
    TPtr<IServiceCalendrier> Calendriers;
    TPtr<IServiceCoursDirect> Cours;
    TPtr<TFauxClasse> Classes;
    TPtr<TFauxDisponibilite> Disponibilites;

    TEssaiServiceCalendrier() {
        // Every week a working one: the courses made here run the whole year.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        ::Creer<TServiceCalendrier>(&Liste, Base.get());
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        ::Creer<TFauxFacadeCours>(&Liste, Base.get());
        ::Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        ::Creer<TFauxSubstitut>(&Liste, Base.get());
        Classes = ::Creer<TFauxClasse>(&Liste, Base.get());
        Disponibilites = ::Creer<TFauxDisponibilite>(&Liste, Base.get());
        Calendriers = Liste.GetService<IServiceCalendrier>();
        Cours = Liste.GetService<IServiceCoursDirect>();
    }
    ~TEssaiServiceCalendrier() override {
        Calendriers.reset();
        Cours.reset();
        Classes.reset();
        Disponibilites.reset();
    }
    uint32_t Nouveau(const QString &ALibelle, TypeModeleCalendrier AModele = Personnalise) {
        uint32_t n = 0;
        Calendriers->Creer(ALibelle, AModele, 0, n);
        return n;
    }
    uint32_t CoursDe(uint32_t ACalendrier) {
        const uint32_t n = Cours
                               ->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, DomainePlein, 1,
                                                   Base->XiCours->Defaut().NumeroMatiere, {},
                                                   TypeGenreRessource::Classe, 0, true, 0, {})
                               .first();
        TypeCours c = Base->XiCours->GetExistant(n);
        c.NumeroCalendrier = ACalendrier;
        Base->XiCours->Modifier(n, c);
        return n;
    }
    uint32_t ClasseDe(const QString &ANom, uint32_t ACalendrier) {
        const uint32_t n = Base->CreerClasse(ANom);
        TypeClasse c = Base->XiClasse->GetExistant(n);
        c.NumeroCalendrierPreferentiel = ACalendrier;
        Base->XiClasse->Modifier(n, c);
        return n;
    }
    uint32_t Rang(uint32_t C) const { return Base->XiCalendrier->GetRang(C); }
};

TEST_F(TEssaiServiceCalendrier, CreerPrendLeRangSuivantEtSesLiensAnnuels) {
    const uint32_t c1 = Nouveau(QStringLiteral("Un"));
    const uint32_t c2 = Nouveau(QStringLiteral("Deux"));
    const uint32_t c3 = Nouveau(QStringLiteral("Un"));
    EXPECT_EQ(Rang(c1), 1u);
    EXPECT_EQ(Rang(c2), 2u);
    EXPECT_EQ(Rang(c3), 3u);
    EXPECT_TRUE(DansCalendrier(Annee(), c3));
    EXPECT_EQ(Ecoute->Periodes, 3);

    Calendriers->ModifierLibelle(c2, QStringLiteral("Nouveau"));
    EXPECT_EQ(Base->XiCalendrier->GetLibelle(c2), QStringLiteral("Nouveau"));
    ASSERT_EQ(Ecoute->Calendriers.size(), 1);
    EXPECT_EQ(Ecoute->Calendriers[0].first, TCardinalDynArray{c2});
    EXPECT_EQ(Ecoute->Calendriers[0].second, NCOC_Modifier);
    EXPECT_THROW(Calendriers->ModifierLibelle(999, QStringLiteral("x")),
                 EExceptionArticleInexistant);
}

TEST_F(TEssaiServiceCalendrier, SupprimerLePremierRecaleLesRangsEtLeCalendrierParDefaut) {
    const uint32_t c1 = Nouveau(QStringLiteral("Un"));
    const uint32_t c2 = Nouveau(QStringLiteral("Deux"));
    const uint32_t c3 = Nouveau(QStringLiteral("Trois"));
    const uint32_t propre = Periode(QStringLiteral("Propre"), Cycles(1, 5), c1);
    const uint32_t partagee = Periode(QStringLiteral("Partagée"), Cycles(6, 9), c1);
    Lier(Vide(), partagee, c2);
    const uint32_t classeDeC1 = ClasseDe(QStringLiteral("6A"), c1);
    const uint32_t classeSans = ClasseDe(QStringLiteral("6B"), 0);
    const uint32_t coursDeC1 = CoursDe(c1);
    const uint32_t coursSans = CoursDe(0);
    Ecoute->Calendriers.clear();
    Ecoute->Periodes = 0;

    Calendriers->Supprimer(c1);
    EXPECT_FALSE(Base->XiCalendrier->Existe(c1));
    EXPECT_EQ(Rang(c2), 1u);
    EXPECT_EQ(Rang(c3), 2u);
    EXPECT_EQ(Disponibilites->Calendriers, TCardinalDynArray{c1});
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(propre));
    EXPECT_TRUE(DansCalendrier(partagee, c2));
    EXPECT_TRUE(
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->RelationsDuCalendrier(c1).isEmpty());
    // Its classes and courses go to the first other calendar, as do those that named none.
    EXPECT_EQ(Base->XiClasse->GetNumeroCalendrierPreferentiel(classeDeC1), c2);
    EXPECT_EQ(Base->XiClasse->GetNumeroCalendrierPreferentiel(classeSans), c2);
    EXPECT_EQ(Base->XiClasse->GetNumeroCalendrierPreferentiel(Base->XiClasse->ClasseReservee()),
              0u);
    EXPECT_EQ(Base->XiCours->GetNumeroCalendrier(coursDeC1), c2);
    EXPECT_EQ(Base->XiCours->GetNumeroCalendrier(coursSans), c2);
    // The warning before the row goes, then once after the commit.
    ASSERT_EQ(Ecoute->Calendriers.size(), 2);
    EXPECT_EQ(Ecoute->Calendriers[0].first, TCardinalDynArray{c1});
    EXPECT_EQ(Ecoute->Calendriers[0].second, NCOC_AvantSupprimer);
    EXPECT_EQ(Ecoute->Calendriers[1].first, (TCardinalDynArray{c2, c3}));
    EXPECT_EQ(Ecoute->Calendriers[1].second, NCOC_ModifierRang);
    EXPECT_EQ(Ecoute->Periodes, 1);
}

TEST_F(TEssaiServiceCalendrier, SupprimerLeSeulCalendrierRendCoursEtClassesSansCalendrier) {
    const uint32_t c = Nouveau(QStringLiteral("Seul"));
    const uint32_t classe = ClasseDe(QStringLiteral("5A"), c);
    const uint32_t cours = CoursDe(c);
    Calendriers->Supprimer(c);
    EXPECT_EQ(Base->XiClasse->GetNumeroCalendrierPreferentiel(classe), 0u);
    EXPECT_EQ(Base->XiCours->GetNumeroCalendrier(cours), 0u);
    EXPECT_THROW(Calendriers->Supprimer(c), EExceptionArticleInexistant);
    EXPECT_THROW(Calendriers->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(TEssaiServiceCalendrier, SupprimerEffaceLesAlternancesPredefiniesDuModele) {
    struct TCas {
        TypeModeleCalendrier Modele;
        std::vector<TypeOrigineCreationAlternance> Effacees, Gardees;
    };
    const TCas cas[] = {
        {Trimestriel,
         {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12,
          OCA_PreSiTrim_T13, OCA_PreSiTrim_T23},
         {OCA_PreSiSem_S1, OCA_PreSiSem_S2}},
        {Semestriel, {OCA_PreSiSem_S1, OCA_PreSiSem_S2}, {OCA_PreSiTrim_T1, OCA_PreSiTrim_T23}},
    };
    for (const TCas &x : cas) {
        int code = 0;
        for (const auto genre : x.Effacees)
            Base->XiAlternance->SetNumeroAlternancePredefinie(
                genre, Alternance(QStringLiteral("E%1%2").arg(int(x.Modele)).arg(++code)));
        for (const auto genre : x.Gardees)
            Base->XiAlternance->SetNumeroAlternancePredefinie(
                genre, Alternance(QStringLiteral("G%1%2").arg(int(x.Modele)).arg(++code)));
        Calendriers->Supprimer(Nouveau(QStringLiteral("M"), x.Modele));
        for (const auto genre : x.Effacees)
            EXPECT_EQ(Base->XiAlternance->NumeroAlternancePredefinie(genre), 0u) << int(genre);
        for (const auto genre : x.Gardees)
            EXPECT_NE(Base->XiAlternance->NumeroAlternancePredefinie(genre), 0u) << int(genre);
    }
}

TEST_F(TEssaiServiceCalendrier, UnRefusNeLaisseRienEtNeDitRien) {
    const uint32_t c1 = Nouveau(QStringLiteral("Un"));
    Nouveau(QStringLiteral("Deux"));
    Periode(QStringLiteral("Propre"), Cycles(1, 5), c1);
    ClasseDe(QStringLiteral("6A"), c1);
    CoursDe(c1);
    Classes->Refuser = true;
    Ecoute->Calendriers.clear();
    Ecoute->Periodes = 0;
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Calendriers->Supprimer(c1), EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_TRUE(Ecoute->Calendriers.isEmpty());
    EXPECT_EQ(Ecoute->Periodes, 0);
    // The listeners are not left suspended.
    Classes->Refuser = false;
    Calendriers->ModifierLibelle(c1, QStringLiteral("Encore"));
    EXPECT_EQ(Ecoute->Calendriers.size(), 1);
}

} // namespace
