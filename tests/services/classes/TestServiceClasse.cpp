#include "services/classes/ServiceClasse.h"
#include "services/classes/ServiceClasseHistorique.h"
#include "services/classes/ServicePartition.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/historique/ServiceHistorique.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxServiceClasse.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/etablissement/StructuresGEPEssai.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/Historique.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresGrille.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <functional>

namespace {

using G = TypeGenreRessource;

// The half-board links, written on their table.
class TFauxDemiPensionDeClasse : public TServiceDizudo,
                                 public IServiceRelationRessourceJourDemiPension {
    TAV_INTERFACES(TFauxDemiPensionDeClasse, TServiceDizudo,
                   IServiceRelationRessourceJourDemiPension)
    TAV_CLASSE(TFauxDemiPensionDeClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    void Creer(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AJour,
               uint32_t &ANumeroCree) override {
        ANumeroCree = BaseViVur()->XiRelationRessourceJourDemiPension->Creer(
            TypeRelationRessourceJourDemiPension{0, AGenre, ARessource, AJour});
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ALiens,
                                     TypeOptionOperationTableau) override {
        BaseViVur()->XiRelationRessourceJourDemiPension->Supprimer(
            TCardinalDynArray(ALiens.begin(), ALiens.end()));
        return nullptr;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationRessourceJourDemiPension::IID));
    }
};

TAV_FAUX_SERVICE(TBasePeriodesDeClasse, IServiceRelationPeriodeNotationClasse)
// The marking-period links, written on their table (the year as a whole recorded only).
class TFauxPeriodesDeClasse : public TBasePeriodesDeClasse {
    TAV_CLASSE(TFauxPeriodesDeClasse, TBasePeriodesDeClasse)
public:
    using TBasePeriodesDeClasse::TBasePeriodesDeClasse;
    void Creer(uint32_t APeriode, uint32_t AClasse, uint32_t &ANumeroCree) override {
        ANumeroCree = 0;
        if (APeriode == 0) {
            Appels.append(u"année %1"_s.arg(AClasse));
            return;
        }
        TypeRelationPeriodeNotationClasse r =
            BaseViVur()->XiRelationPeriodeNotationClasse->Defaut();
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        ANumeroCree = BaseViVur()->XiRelationPeriodeNotationClasse->Creer(r);
    }
};

TAV_FAUX_SERVICE(TBasePersonnelsDeClasse, IServiceRelationPersonnelRessource)
class TFauxPersonnelsDeClasse : public TBasePersonnelsDeClasse {
    TAV_CLASSE(TFauxPersonnelsDeClasse, TBasePersonnelsDeClasse)
public:
    using TBasePersonnelsDeClasse::TBasePersonnelsDeClasse;
    void Creer(uint32_t APersonnel, TypeGenreRessource, uint32_t AClasse,
               uint32_t &ANumeroCree) override {
        Appels.append(u"personnel %1 classe %2"_s.arg(APersonnel).arg(AClasse));
        ANumeroCree = 0;
    }
};

TAV_FAUX_SERVICE(TBaseDisponibilitesDeClasse, IServiceDisponibilite)
class TFauxDisponibilitesDeClasse : public TBaseDisponibilitesDeClasse {
    TAV_CLASSE(TFauxDisponibilitesDeClasse, TBaseDisponibilitesDeClasse)
public:
    using TBaseDisponibilitesDeClasse::TBaseDisponibilitesDeClasse;
    TPtr<IResultat> CopierArticle(TypeGenreArticleDispo, uint32_t ASource, uint32_t ACible,
                                  TypeOptionOperationTableau) override {
        Appels.append(u"copie %1 vers %2"_s.arg(ASource).arg(ACible));
        return nullptr;
    }
};

TAV_FAUX_SERVICE(TBaseContraintesMatieresDeClasse, IServiceContrainteMatiereClasse)
class TFauxContraintesMatieresDeClasse : public TBaseContraintesMatieresDeClasse {
    TAV_CLASSE(TFauxContraintesMatieresDeClasse, TBaseContraintesMatieresDeClasse)
public:
    using TBaseContraintesMatieresDeClasse::TBaseContraintesMatieresDeClasse;
    void InitialiserDeLaClasse(uint32_t AClasse) override {
        Appels.append(u"matières %1"_s.arg(AClasse));
    }
};

TAV_FAUX_SERVICE(TBaseNiveauxDeClasse, IServiceNiveau)
class TFauxNiveauxDeClasse : public TBaseNiveauxDeClasse {
    TAV_CLASSE(TFauxNiveauxDeClasse, TBaseNiveauxDeClasse)
public:
    using TBaseNiveauxDeClasse::TBaseNiveauxDeClasse;
    void ChercherOuCreerNonDesigne(uint32_t &ANumeroCree) override {
        ANumeroCree = BaseViVur()->XiNiveau->NumeroNiveau6EME();
        Appels.append(u"non désigné"_s);
    }
};

TAV_FAUX_SERVICE(TBaseServicesDeClasse, IServiceService)
class TFauxServicesDeClasse : public TBaseServicesDeClasse {
    TAV_CLASSE(TFauxServicesDeClasse, TBaseServicesDeClasse)
public:
    using TBaseServicesDeClasse::TBaseServicesDeClasse;
    TPtr<IResultat> CreerLesServicesDuPrimaire(std::span<const uint32_t> AClasses,
                                               uint32_t AProfesseur, TCardinalDynArray &) override {
        Appels.append(u"primaire %1 par %2"_s.arg(AClasses[0]).arg(AProfesseur));
        return nullptr;
    }
};

TAV_FAUX_SERVICE(TBaseGroupesDeClasse, IServiceGroupe)
class TFauxGroupesDeClasse : public TBaseGroupesDeClasse {
    TAV_CLASSE(TFauxGroupesDeClasse, TBaseGroupesDeClasse)
public:
    using TBaseGroupesDeClasse::TBaseGroupesDeClasse;
    TPtr<IResultat> ModifierCouleurTableau(std::span<const uint32_t> AGroupes, TColor ACouleur,
                                           TypeOptionOperationTableau) override {
        for (const uint32_t g : AGroupes) {
            TypeGroupe r = BaseViVur()->XiGroupe->GetExistant(g);
            r.Couleur = ACouleur;
            BaseViVur()->XiGroupe->Modifier(g, r);
        }
        return nullptr;
    }
    void MettreAJourContratDeClasse(uint32_t AClasse) override {
        Appels.append(u"contrat %1"_s.arg(AClasse));
    }
};

struct TEssaiServiceClasse : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceClasse> Classes;
    TPtr<TFauxPeriodesDeClasse> Periodes;
    TPtr<TFauxPersonnelsDeClasse> Personnels;
    TPtr<TFauxDisponibilitesDeClasse> Disponibilites;
    TPtr<TFauxContraintesMatieresDeClasse> ContraintesMatieres;
    TPtr<TFauxNiveauxDeClasse> Niveaux;
    TPtr<TFauxServicesDeClasse> Services;
    uint32_t Personnel = 0;
    uint32_t Defaut = 0; // the default class

    TEssaiServiceClasse() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceClasse>(&Liste, Base.get());
        Creer<TServiceClasseHistorique>(&Liste, Base.get());
        Creer<TServiceHistorique>(&Liste, Base.get());
        Creer<TFauxDemiPensionDeClasse>(&Liste, Base.get());
        Creer<TServicePartition>(&Liste, Base.get());
        Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
        Creer<TFauxGroupesDeClasse>(&Liste, Base.get());
        Periodes = Creer<TFauxPeriodesDeClasse>(&Liste, Base.get());
        Personnels = Creer<TFauxPersonnelsDeClasse>(&Liste, Base.get());
        Disponibilites = Creer<TFauxDisponibilitesDeClasse>(&Liste, Base.get());
        ContraintesMatieres = Creer<TFauxContraintesMatieresDeClasse>(&Liste, Base.get());
        Niveaux = Creer<TFauxNiveauxDeClasse>(&Liste, Base.get());
        Services = Creer<TFauxServicesDeClasse>(&Liste, Base.get());
        Classes = Liste.GetService<IServiceClasse>();
        Defaut = Base->XiClasse->NumeroClasseVide();
        // Five cycle days, half board on the first, second and fourth.
        for (int32_t i = 0; i < 5; ++i) {
            TypeJourDeCycle j = Base->XiJourDeCycle->Defaut();
            j.Indice = i;
            j.ConcerneParDemiPension = i == 0 || i == 1 || i == 3;
            Base->XiJourDeCycle->Creer(j);
        }
        TypePersonnel p = Base->XiPersonnel->Defaut();
        p.Nom = u"DUPONT"_s;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"dupont"_s);
        Personnel = Base->XiPersonnel->Creer(p);
    }
    ~TEssaiServiceClasse() override {
        Classes.reset();
        Periodes.reset();
        Personnels.reset();
        Disponibilites.reset();
        ContraintesMatieres.reset();
        Niveaux.reset();
        Services.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    TypeClasse Ligne(uint32_t AClasse) const { return Base->XiClasse->GetExistant(AClasse); }
    TypeContraintesClasse Contraintes(uint32_t AClasse) const {
        return Base->XiContraintesClasse->GetExistant(Ligne(AClasse).NumeroContraintes);
    }
    QList<int32_t> JoursDemiPension(uint32_t AClasse) const {
        QList<int32_t> r;
        for (const uint32_t l :
             Base->XiRelationRessourceJourDemiPension->RelationsDeRessource(AClasse, G::Classe))
            r.append(Base->XiRelationRessourceJourDemiPension->IndiceJourDeRelation(l));
        std::sort(r.begin(), r.end());
        return r;
    }
    // A class-history row with two history rows of one pupil filed under it.
    uint32_t ClasseHistorique(const QString &ANom, QList<uint32_t> &AHistoriques) {
        TypeClasseHistorique c = Base->XiClasseHistorique->Defaut();
        c.Nom = ANom;
        c.NumeroNiveau = Base->XiNiveau->NumeroNiveau4EME();
        const uint32_t n = Base->XiClasseHistorique->Creer(c);
        const uint32_t eleve = Base->CreerEleve(u"ANCIEN "_s + ANom);
        for (const uint32_t annee : {2019u, 2020u}) {
            TypeHistorique h = Base->XiHistorique->Defaut();
            h.Annee = annee;
            h.NumeroEleve = eleve;
            h.GenreClasseHistorique = CH_ClasseHistorique;
            h.NumeroClasse = n;
            h.AppreciationAnnuelle = u"Bien"_s;
            AHistoriques.append(Base->XiHistorique->Creer(h));
        }
        return n;
    }
    static QString MessageDe(const std::function<void()> &AAppel) {
        try {
            AAppel();
        } catch (const Exception &e) {
            return e.Message();
        }
        return u"aucune erreur"_s;
    }
};

TEST_F(TEssaiServiceClasse, CreationCompleteEtCreationParDefaut) {
    ASSERT_TRUE(Classes);
    uint32_t classe = 0;
    Classes->Creer(u"4C"_s, false, false, 0, classe);
    ASSERT_NE(classe, 0u);
    const TypeClasse c = Ligne(classe);
    EXPECT_EQ(c.NumeroNiveau, Base->XiNiveau->NumeroNiveau4EME());
    EXPECT_EQ(c.Couleur, TColor(0x99FFFF));
    // A constraints row of the table's initial values.
    const TypeContraintesClasse k = Contraintes(classe);
    EXPECT_EQ(k.MaxMatinsTravailles, 8u);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTot, Base->ParametresGrille->GetPlacesParSequence());
    EXPECT_EQ(JoursDemiPension(classe), (QList<int32_t>{0, 1, 3}));
    EXPECT_EQ(Base->XiRelationPeriodeNotationClasse->RelationsDeLaClasse(classe).size(),
              Base->XiPeriodeNotation->NombreArticles());
    EXPECT_EQ(Periodes->Appels, QStringList{u"année %1"_s.arg(classe)});
    EXPECT_EQ(Disponibilites->Appels, QStringList{u"copie %1 vers %2"_s.arg(Defaut).arg(classe)});
    EXPECT_EQ(ContraintesMatieres->Appels, QStringList{u"matières %1"_s.arg(classe)});
    EXPECT_TRUE(
        Personnels->Appels.contains(u"personnel %1 classe %2"_s.arg(Personnel).arg(classe)));

    // A default creation: the constraints row and the period links only.
    Periodes->Appels.clear();
    Personnels->Appels.clear();
    Disponibilites->Appels.clear();
    ContraintesMatieres->Appels.clear();
    uint32_t nue = 0;
    Classes->Creer(u"5Z"_s, true, false, 0, nue);
    EXPECT_EQ(Ligne(nue).NumeroNiveau, 0u);
    EXPECT_NE(Ligne(nue).NumeroContraintes, 0u);
    EXPECT_TRUE(JoursDemiPension(nue).isEmpty());
    EXPECT_EQ(Periodes->Appels, QStringList{u"année %1"_s.arg(nue)});
    EXPECT_TRUE(Personnels->Appels.isEmpty());
    EXPECT_TRUE(Disponibilites->Appels.isEmpty());
    EXPECT_TRUE(ContraintesMatieres->Appels.isEmpty());

    // No level in the name: the not-designated level is asked for.
    uint32_t autre = 0;
    Classes->Creer(u"Atelier"_s, false, false, 0, autre);
    EXPECT_EQ(Niveaux->Appels, QStringList{u"non désigné"_s});
}

TEST_F(TEssaiServiceClasse, CreationAvecToutesLesInformations) {
    TypeContraintesClasse k = Base->XiContraintesClasse->Defaut();
    k.MaxHeuresParJour = 6;
    uint32_t classe = 0;
    Classes->CreerInfosCompletAvecContraintes(
        u"2NDE1"_s, u"infos"_s, 28, 0, Base->XiNiveau->NumeroNiveau2ND(), 0, u"DIV"_s,
        Base->XiClasse->Defaut().NumeroEtablissementBase, TColor(0x123456), k,
        TypeGenreNotation::Semestrielle, TIntegerDynArray{1, 2, 3, 9}, classe);
    const TypeClasse c = Ligne(classe);
    EXPECT_EQ(c.Infos, u"infos"_s);
    EXPECT_EQ(c.Effectif, 28u);
    EXPECT_EQ(c.NomDivisionGEP, u"DIV"_s);
    EXPECT_EQ(c.Couleur, TColor(0x123456));
    EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(Contraintes(classe).MaxHeuresParJour, 6u);
    // Only the given values that are half-board days.
    EXPECT_EQ(JoursDemiPension(classe), (QList<int32_t>{1, 3}));
}

TEST_F(TEssaiServiceClasse, PrimaireRefusePourUnNiveauDuSecondaire) {
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    uint32_t classe = 0;
    try {
        Classes->Creer(u"4D"_s, false, true, 0, classe);
        ADD_FAILURE();
    } catch (const EErreurCreationImpossible &e) {
        EXPECT_EQ(e.Message(), u"Le niveau indiqué n'est pas un niveau du primaire"_s);
        EXPECT_EQ(e.Titre(), u"Création de la classe impossible"_s);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    const uint32_t prof = Professeur(u"MAITRE"_s);
    Classes->Creer(u"CM1 A"_s, false, true, prof, classe);
    EXPECT_EQ(Services->Appels, QStringList{u"primaire %1 par %2"_s.arg(classe).arg(prof)});
}

TEST_F(TEssaiServiceClasse, HistoireDuNomPriseALaCreationEtAuRenommage) {
    QList<uint32_t> historiques;
    const uint32_t ancienne = ClasseHistorique(u"4b"_s, historiques);
    uint32_t classe = 0;
    Classes->Creer(u"4B"_s, true, false, 0, classe);
    for (const uint32_t h : historiques) {
        EXPECT_EQ(Base->XiHistorique->GetExistant(h).GenreClasseHistorique, CH_Classe);
        EXPECT_EQ(Base->XiHistorique->GetExistant(h).NumeroClasse, classe);
    }
    EXPECT_FALSE(Base->XiClasseHistorique->Existe(ancienne));

    QList<uint32_t> autres;
    const uint32_t seconde = ClasseHistorique(u"5E"_s, autres);
    Classes->ModifierNom(Autre, u"5E"_s);
    EXPECT_EQ(Ligne(Autre).Nom, u"5E"_s);
    EXPECT_EQ(Base->XiHistorique->GetExistant(autres[0]).NumeroClasse, Autre);
    EXPECT_FALSE(Base->XiClasseHistorique->Existe(seconde));
}

TEST_F(TEssaiServiceClasse, HistoireClasseeSousLeNomALaSuppression) {
    const auto historique = [&](uint32_t AEleve, TypeGenreClasseHistorique AGenre, uint32_t AClasse,
                                const QString &AAppreciation) {
        TypeHistorique h = Base->XiHistorique->Defaut();
        h.Annee = 2021;
        h.NumeroEleve = AEleve;
        h.GenreClasseHistorique = AGenre;
        h.NumeroClasse = AClasse;
        h.AppreciationAnnuelle = AAppreciation;
        return Base->XiHistorique->Creer(h);
    };
    const uint32_t e1 = Base->CreerEleve(u"UN"_s), e2 = Base->CreerEleve(u"DEUX"_s);
    TypeClasse c = Ligne(Classe);
    c.Nom = u" 3A "_s;
    c.NumeroNiveau = Base->XiNiveau->NumeroNiveau3EME();
    Base->XiClasse->Modifier(Classe, c);
    const uint32_t h1 = historique(e1, CH_Classe, Classe, u"de la classe"_s);
    auto *service = dynamic_cast<TServiceClasse *>(Classes.get());
    ASSERT_TRUE(service);
    service->ClasserHistoriqueSousSonNom(Classe);
    const uint32_t rangee = Base->XiClasseHistorique->NumeroDeNom(u"3A"_s);
    ASSERT_NE(rangee, 0u);
    EXPECT_EQ(Base->XiClasseHistorique->GetExistant(rangee).NumeroNiveau,
              Base->XiNiveau->NumeroNiveau3EME());
    EXPECT_EQ(Base->XiHistorique->GetExistant(h1).GenreClasseHistorique, CH_ClasseHistorique);
    EXPECT_EQ(Base->XiHistorique->GetExistant(h1).NumeroClasse, rangee);

    // A second class of the same trimmed name: the same row; its twin replaces the one there.
    TypeClasse d = Ligne(Autre);
    d.Nom = u"3A"_s;
    Base->XiClasse->Modifier(Autre, d);
    const uint32_t jumeau = historique(e1, CH_Classe, Autre, u"jumeau"_s);
    const uint32_t h2 = historique(e2, CH_Classe, Autre, u"autre élève"_s);
    const int32_t rangees = Base->XiClasseHistorique->NombreArticles();
    service->ClasserHistoriqueSousSonNom(Autre);
    EXPECT_EQ(Base->XiClasseHistorique->NombreArticles(), rangees);
    EXPECT_FALSE(Base->XiHistorique->Existe(h1));
    for (const uint32_t h : {jumeau, h2})
        EXPECT_EQ(Base->XiHistorique->GetExistant(h).NumeroClasse, rangee);
}

TEST_F(TEssaiServiceClasse, NomDejaPrisToutEstAnnule) {
    QList<uint32_t> historiques;
    ClasseHistorique(u"3A"_s, historiques);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    const struct {
        const char *cas;
        std::function<void()> appel;
    } cas[] = {
        {"création",
         [&] {
             uint32_t n = 0;
             Classes->Creer(u"3A"_s, false, false, 0, n);
         }},
        {"création complète",
         [&] {
             uint32_t n = 0;
             TypeContraintesClasse k = Base->XiContraintesClasse->Defaut();
             Classes->CreerInfosCompletAvecContraintes(
                 u"3A"_s, {}, 0, 0, 0, 0, {}, Base->XiClasse->Defaut().NumeroEtablissementBase, 0,
                 k, TypeGenreNotation::Aucun, {0}, n);
         }},
        // The history moves come before the write: they go with it.
        {"renommage", [&] { Classes->ModifierNom(Autre, u"3A"_s); }},
    };
    for (const auto &c : cas) {
        EXPECT_ANY_THROW(c.appel()) << c.cas;
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString())
            << c.cas;
    }
}

TEST_F(TEssaiServiceClasse, LigneGardeeEtClasseParDefautRefusee) {
    const QString parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut"_s;
    const struct {
        const char *cas;
        std::function<void(uint32_t)> appel;
    } cas[] = {
        {"infos", [&](uint32_t N) { Classes->ModifierInfos(N, u"x"_s); }},
        {"effectif", [&](uint32_t N) { Classes->ModifierEffectif(N, 3); }},
        {"nom", [&](uint32_t N) { Classes->ModifierNom(N, u"Z"_s); }},
        {"couleur", [&](uint32_t N) { Classes->ModifierCouleur(N, 0); }},
        {"salle", [&](uint32_t N) { Classes->ModifierSallePreferentielle(N, 0); }},
        {"suffixe", [&](uint32_t N) { Classes->ModifierSuffixePourGroupe(N, u"s"_s); }},
        {"demi-journée", [&](uint32_t N) { Classes->ModifierTravailEnDemiJournee(N, true); }},
        {"jours de demi-pension",
         [&](uint32_t N) { Classes->ModifierJoursConcernesDemiPension(N, {}); }},
        {"division nationale", [&](uint32_t N) { Classes->ModifierDivisionGEP(N, 0, true); }},
        {"nom de division", [&](uint32_t N) { Classes->ModifierNomDivisionGEP(N, u"d"_s); }},
    };
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    for (const auto &c : cas) {
        EXPECT_EQ(MessageDe([&] { c.appel(Defaut); }), parDefaut) << c.cas;
        EXPECT_THROW(c.appel(9999), EExceptionArticleInexistant) << c.cas;
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // A reference that does not exist is refused before anything is written.
    EXPECT_THROW(Classes->ModifierCalendrierPreferentiel(Classe, 9999),
                 EExceptionArticleInexistant);
    EXPECT_THROW(Classes->ModifierSallePreferentielle(Classe, 9999), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

TEST_F(TEssaiServiceClasse, TableauSelonLOption) {
    EXPECT_EQ(Classes->ModifierEffectifTableau({}, 5, OOT_ContinuerSiErreur), TPtr<IResultat>());
    const TPtr<IResultat> vide =
        Classes->ModifierEffectifTableau({}, 5, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(vide);
    EXPECT_FALSE(vide->EstErreur());

    // Without a transaction, the first failure ends the loop and what came before stays.
    const uint32_t liste[] = {Classe, Defaut, Autre};
    EXPECT_ANY_THROW(Classes->ModifierEffectifTableau(liste, 25, OOT_AnnulerSiErreur));
    EXPECT_EQ(Ligne(Classe).Effectif, 25u);
    EXPECT_EQ(Ligne(Autre).Effectif, 0u);

    const TPtr<IResultat> r = Classes->ModifierEffectifTableau(liste, 30, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(), QList<uint32_t>{Defaut});
    EXPECT_EQ(Ligne(Autre).Effectif, 30u);
    // The counting forms count the classes that went through.
    const TPtr<IResultat> compte =
        Classes->ModifierPublierBrevetTableau(liste, false, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(Interroger<IResultatOperationTableau>(compte)->NombreSucces(), 2);
}

TEST_F(TEssaiServiceClasse, CouleurSuivieParLesGroupesDeLaSeuleClasse) {
    const TColor actuelle = Ligne(Classe).Couleur;
    // G1 is made of parts of 3A alone; a group of both classes, and one of 3A of another
    // colour, keep theirs.
    TypeGroupe g = Base->XiGroupe->GetExistant(Groupe);
    g.Couleur = actuelle;
    Base->XiGroupe->Modifier(Groupe, g);
    const uint32_t deux = NouveauGroupe(u"G2"_s, {A});
    Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, deux, Autre, G::Classe});
    TypeGroupe g2 = Base->XiGroupe->GetExistant(deux);
    g2.Couleur = actuelle;
    Base->XiGroupe->Modifier(deux, g2);
    const uint32_t differente = NouveauGroupe(u"G3"_s, {B});
    TypeGroupe g3 = Base->XiGroupe->GetExistant(differente);
    g3.Couleur = TColor(0x010203);
    Base->XiGroupe->Modifier(differente, g3);

    Classes->ModifierCouleur(Classe, TColor(0x00FF00));
    EXPECT_EQ(Ligne(Classe).Couleur, TColor(0x00FF00));
    EXPECT_EQ(Base->XiGroupe->GetCouleur(Groupe), TColor(0x00FF00));
    EXPECT_EQ(Base->XiGroupe->GetCouleur(deux), actuelle);
    EXPECT_EQ(Base->XiGroupe->GetCouleur(differente), TColor(0x010203));
}

TEST_F(TEssaiServiceClasse, JoursDeDemiPensionAjoutesOuRetires) {
    Classes->ModifierJoursConcernesDemiPension(Classe, {0, 2, 3});
    EXPECT_EQ(JoursDemiPension(Classe), (QList<int32_t>{0, 3}));
    // Adding never duplicates; a day no longer concerned by half board is still removed.
    Classes->AjouterOuRetirerJoursDansJoursConcernesDemiPension(Classe, {0, 1}, true);
    EXPECT_EQ(JoursDemiPension(Classe), (QList<int32_t>{0, 1, 3}));
    TypeJourDeCycle j = Base->XiJourDeCycle->GetExistant(Base->XiJourDeCycle->NumeroDIndice(3));
    j.ConcerneParDemiPension = false;
    Base->XiJourDeCycle->Modifier(Base->XiJourDeCycle->NumeroDIndice(3), j);
    Classes->AjouterOuRetirerJoursDansJoursConcernesDemiPension(Classe, {3, 4}, false);
    EXPECT_EQ(JoursDemiPension(Classe), (QList<int32_t>{0, 1}));
}

TEST_F(TEssaiServiceClasse, CodeItalienEtIdentifiantOnde) {
    Classes->ModifierCodeLongItalie(Classe, QString(32, u'A'));
    EXPECT_EQ(Ligne(Classe).CodeLongItalie.size(), 32);
    EXPECT_EQ(MessageDe([&] { Classes->ModifierCodeLongItalie(Classe, QString(33, u'A')); }),
              u"Le code renseigné doit être au maximum de 32 caractères."_s);
    EXPECT_EQ(Ligne(Classe).CodeLongItalie.size(), 32);
    Classes->ModifierCodeCourtItalie(Classe, u"XY"_s);

    const QString refus =
        u"Le format de l'id Onde est invalide. On attend un cardinal < 4294967295."_s;
    const struct {
        QString texte;
        bool accepte;
    } cas[] = {
        {u"0"_s, true},           {u"4294967295"_s, true},
        {u"4294967296"_s, false}, {u"-1"_s, false},
        {u"12a"_s, false},        {u"+5"_s, false},
        {u" 7"_s, false},         {u"99999999999999999999"_s, false},
    };
    for (const auto &c : cas) {
        Classes->ModifierIdOnde(Classe, u"1"_s);
        if (c.accepte) {
            Classes->ModifierIdOnde(Classe, c.texte);
            EXPECT_EQ(Ligne(Classe).idOnde, c.texte);
        } else {
            EXPECT_EQ(MessageDe([&] { Classes->ModifierIdOnde(Classe, c.texte); }), refus)
                << c.texte.toStdString();
            EXPECT_EQ(Ligne(Classe).idOnde, u"1"_s);
        }
    }
    Classes->ModifierIdOnde(Classe, QString());
    EXPECT_TRUE(Ligne(Classe).idOnde.isEmpty());
    // A missing class: nothing, no error.
    Classes->ModifierIdOnde(9999, u"5"_s);
}

TEST_F(TEssaiServiceClasse, BornesDesContraintes) {
    // Ten places a day and five working days in the test grid.
    ASSERT_EQ(Base->ParametresGrille->GetPlacesParJour(), 10u);
    ASSERT_EQ(Base->ParametresGrille->GetJoursOuvresParCycle(), 5u);
    const auto poser = [&](uint32_t AJour, uint32_t AMatin, uint32_t AApresMidi) {
        TypeContraintesClasse k = Contraintes(Classe);
        k.MaxHeuresParJour = AJour;
        k.MaxHeuresMatin = AMatin;
        k.MaxHeuresApresMidi = AApresMidi;
        Base->XiContraintesClasse->Modifier(Ligne(Classe).NumeroContraintes, k);
    };
    const auto lire = [&] {
        const TypeContraintesClasse k = Contraintes(Classe);
        return QList<uint32_t>{k.MaxHeuresParJour, k.MaxHeuresMatin, k.MaxHeuresApresMidi};
    };
    const struct {
        const char *cas;
        QList<uint32_t> avant;
        std::function<void()> appel;
        QList<uint32_t> apres;
    } maxima[] = {
        {"jour 5", {0, 6, 4}, [&] { Classes->ModifierMaxHeuresParJour(Classe, 5); }, {5, 5, 4}},
        {"jour 0", {5, 6, 4}, [&] { Classes->ModifierMaxHeuresParJour(Classe, 0); }, {0, 6, 4}},
        {"matin 7 sous 6",
         {6, 0, 0},
         [&] { Classes->ModifierMaxHeuresMatin(Classe, 7); },
         {6, 6, 0}},
        {"matin 7 sans", {0, 0, 0}, [&] { Classes->ModifierMaxHeuresMatin(Classe, 7); }, {0, 7, 0}},
        {"après-midi 9 sous 6",
         {6, 0, 0},
         [&] { Classes->ModifierMaxHeuresApresMidi(Classe, 9); },
         {6, 0, 6}},
    };
    for (const auto &c : maxima) {
        poser(c.avant[0], c.avant[1], c.avant[2]);
        c.appel();
        EXPECT_EQ(lire(), c.apres) << c.cas;
    }
    const struct {
        std::function<void(uint32_t)> appel;
        uint32_t TypeContraintesClasse::*champ;
        uint32_t valeur, stocke;
    } bornes[] = {
        {[&](uint32_t V) { Classes->ModifierJoursEcourtesMatin(Classe, V); },
         &TypeContraintesClasse::JoursEcourtesAuPlusTotGarantis, 9, 5},
        {[&](uint32_t V) { Classes->ModifierJoursEcourtesMatin(Classe, V); },
         &TypeContraintesClasse::JoursEcourtesAuPlusTotGarantis, 5, 5},
        {[&](uint32_t V) { Classes->ModifierJoursEcourtesApresMidi(Classe, V); },
         &TypeContraintesClasse::JoursEcourtesAuPlusTardGarantis, 6, 5},
        {[&](uint32_t V) { Classes->ModifierHeuresEcourteesApresMidi(Classe, V); },
         &TypeContraintesClasse::NombreHeuresEcourteesAuPlusTard, 10, 9},
        {[&](uint32_t V) { Classes->ModifierHeuresEcourteesApresMidi(Classe, V); },
         &TypeContraintesClasse::NombreHeuresEcourteesAuPlusTard, 9, 9},
        {[&](uint32_t V) { Classes->ModifierHeuresEcourteesMatin(Classe, V); },
         &TypeContraintesClasse::NombreHeuresEcourteesAuPlusTot, 12, 9},
    };
    for (const auto &c : bornes) {
        c.appel(c.valeur);
        EXPECT_EQ(Contraintes(Classe).*c.champ, c.stocke) << c.valeur;
    }
}

TEST_F(TEssaiServiceClasse, ContraintesTouchentLaSeuleLigneEtSeReinitialisent) {
    const uint32_t ligne = Ligne(Classe).NumeroContraintes;
    const TypeClasse classe = Ligne(Classe);
    Classes->ModifierTravailEnDemiJournee(Classe, true);
    Classes->ModifierMaxHeuresParJour(Classe, 6);
    Classes->ModifierMaxMatinsTravailles(Classe, 3);
    Classes->ModifierMaxApresMidisTravailles(Classe, 2);
    Classes->ModifierJoursEcourtesMatin(Classe, 2);
    Classes->ModifierHeuresEcourteesMatin(Classe, 1);
    EXPECT_EQ(Ligne(Classe).Couleur, classe.Couleur);
    EXPECT_EQ(Ligne(Classe).NumeroContraintes, ligne);

    const uint32_t liste[] = {Classe, Defaut};
    // In one level: refused as a whole under OOT_AnnulerSiErreur.
    const TInstantaneBase change = TInstantaneBase::Prendre(*Base);
    EXPECT_ANY_THROW(Classes->ReInitialiserContraintesTableau(liste, OOT_AnnulerSiErreur));
    EXPECT_EQ(TInstantaneBase::Difference(change, TInstantaneBase::Prendre(*Base)), QString());
    const TPtr<IResultat> r =
        Classes->ReInitialiserContraintesTableau(liste, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(), QList<uint32_t>{Defaut});
    const TypeContraintesClasse k = Contraintes(Classe);
    const TypeContraintesClasse initial = Base->XiContraintesClasse->Defaut();
    EXPECT_FALSE(k.TravailEnDemiJournee);
    EXPECT_EQ(k.MaxHeuresParJour, 0u);
    EXPECT_EQ(k.MaxMatinsTravailles, 8u);
    EXPECT_EQ(k.MaxApresMidisTravailles, 8u);
    EXPECT_EQ(k.JoursEcourtesAuPlusTotGarantis, 0u);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTot, initial.NombreHeuresEcourteesAuPlusTot);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTard, Base->ParametresGrille->GetPlacesParSequence());

    // A class whose constraints row is gone: refused until it gets a fresh one.
    // Removed under the table's checks, as a damaged base would hold it.
    Base->XiContraintesClasse->SupprimerNumeros(TCardinalDynArray{ligne});
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_EQ(MessageDe([&] { Classes->ModifierMaxMatinsTravailles(Classe, 4); }),
              u"Modification impossible"_s);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    Classes->AffecterContraintesInitiales(Classe);
    EXPECT_TRUE(Base->XiContraintesClasse->Existe(Ligne(Classe).NumeroContraintes));
    Classes->ModifierMaxMatinsTravailles(Classe, 4);
    EXPECT_EQ(Contraintes(Classe).MaxMatinsTravailles, 4u);
}

TEST_F(TEssaiServiceClasse, PartitionALEleveSuitLesLignesDeClasse) {
    const uint32_t e = Base->CreerEleve(u"SEUL"_s);
    const uint32_t l1 = Appartenir(e, G::Classe, Autre, Debut, Changement - 1);
    Appartenir(e, G::Classe, Autre, Changement + 10, Fin);
    const auto lignesDePartie = [&] {
        QList<QPair<TDateTime, TDateTime>> r;
        const uint32_t partie = Base->XiPartieDeClasse->PartieEleveDeLaClasse(Autre, e);
        if (partie == 0) return r;
        for (const uint32_t l : Base->XiRelationRessourceEleve->RelationsDEleveEtRessource(
                 e, G::PartieDivision, partie))
            r.append({Base->XiRelationRessourceEleve->GetExistant(l).DateDebut,
                      Base->XiRelationRessourceEleve->GetExistant(l).DateFin});
        return r;
    };
    const uint32_t liste[] = {Autre};
    EXPECT_EQ(Classes->PartitionnerALEleveTableau(liste, OOT_ContinuerSiErreur), TPtr<IResultat>());
    const uint32_t partition = Base->XiPartition->PartitionEleveDeLaClasse(Autre);
    ASSERT_NE(partition, 0u);
    EXPECT_EQ(Base->XiPartition->GetNom(partition), u"Elèves"_s);
    const QList<QPair<TDateTime, TDateTime>> attendu = {{Debut, Changement - 1},
                                                        {Changement + 10, Fin}};
    EXPECT_EQ(lignesDePartie(), attendu);

    // Already matching: nothing moves, the partition is not made twice.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    Classes->PartitionnerALEleve(Autre);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    // A class row changed: the part follows; no class row left: the part goes.
    TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve->GetExistant(l1);
    r.DateFin = Changement;
    Base->XiRelationRessourceEleve->Modifier(l1, r);
    Classes->PartitionnerALEleve(Autre);
    EXPECT_EQ(lignesDePartie().first().second, Changement);
    Base->XiRelationRessourceEleve->Supprimer(
        Base->XiRelationRessourceEleve->RelationsDEleveEtRessource(e, G::Classe, Autre));
    auto *service = dynamic_cast<TServiceClasse *>(Classes.get());
    service->ReconstruirePartieEleve(Autre, e);
    EXPECT_EQ(Base->XiPartieDeClasse->PartieEleveDeLaClasse(Autre, e), 0u);
    EXPECT_THROW(service->ReconstruirePartieEleve(Classe, e), EErreurRessourceGAPEleve);
    EXPECT_EQ(MessageDe([&] { Classes->PartitionnerALEleve(Defaut); }),
              u"Le traitement n'est pas autorisé sur un article par défaut"_s);
}

// The national division: its name only when asked, its headcount only for a class with
// neither headcount nor pupils, its establishment when it has one; the groups' contract
// follows.
TEST_F(TEssaiServiceClasse, DivisionNationale) {
    const uint32_t principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    TypeDivisionGEP d = Base->XiDivisionGEP->Defaut();
    d.Nom = u"4A"_s;
    d.Effectif = 28;
    const uint32_t division = Base->XiDivisionGEP->Creer(d);
    struct Cas {
        const char *nom;
        uint32_t classe, effectif, division;
        bool nommer;
        QString nomAttendu;
        uint32_t effectifAttendu;
    };
    // Classe has a pupil, Autre none.
    const Cas cas[] = {
        {"nommée, sans effectif ni élève", Autre, 0, division, true, u"4A"_s, 28},
        {"effectif gardé", Autre, 12, division, true, u"4A"_s, 12},
        {"classe avec élève", Classe, 0, division, true, u"4A"_s, 0},
        {"nom gardé", Autre, 0, division, false, u"ANCIEN"_s, 28},
        {"division 0, nom gardé", Autre, 5, 0, false, u"ANCIEN"_s, 5},
        {"division 0, nom vidé", Autre, 5, 0, true, QString(), 5},
    };
    for (const Cas &c : cas) {
        TypeClasse r = Base->XiClasse->GetExistant(c.classe);
        r.Effectif = c.effectif;
        r.NomDivisionGEP = u"ANCIEN"_s;
        r.NumeroDivisionGEP = 0;
        Base->XiClasse->Modifier(c.classe, r);
        Classes->ModifierDivisionGEP(c.classe, c.division, c.nommer);
        r = Base->XiClasse->GetExistant(c.classe);
        EXPECT_EQ(r.NumeroDivisionGEP, c.division) << c.nom;
        EXPECT_EQ(r.NomDivisionGEP, c.nomAttendu) << c.nom;
        EXPECT_EQ(r.Effectif, c.effectifAttendu) << c.nom;
        EXPECT_EQ(r.NumeroEtablissementBase, principal) << c.nom;
    }
    EXPECT_THROW(Classes->ModifierDivisionGEP(Autre, 999, true), EExceptionArticleInexistant);
}

// The establishment: 0 refused, the default class moved like the others (no article check);
// a transfer moves every class of the sources and reports a class that could not move.
TEST_F(TEssaiServiceClasse, EtablissementEtTransfert) {
    const uint32_t principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    const uint32_t annexe = TStructuresGEPEssai{*Base}.NouvelEtablissementBase();

    EXPECT_THROW(Classes->ModifierEtablissement(Classe, 0), EExceptionArticleInexistant);
    Classes->ModifierEtablissement(Defaut, annexe);
    EXPECT_EQ(Base->XiClasse->GetExistant(Defaut).NumeroEtablissementBase, annexe);

    const uint32_t sources[] = {principal};
    Classes->TransfererDEtablissementsVersEtablissement(annexe, sources);
    for (const uint32_t c : {Classe, Autre})
        EXPECT_EQ(Base->XiClasse->GetExistant(c).NumeroEtablissementBase, annexe);
    const uint32_t retour[] = {annexe};
    EXPECT_THROW(Classes->TransfererDEtablissementsVersEtablissement(999, retour), EEtapeRefusee);
}

TEST_F(TEssaiServiceClasse, OperationsAVenirNonImplementees) {
    const std::function<void()> appels[] = {
        [&] { Classes->InitialiserNiveau(Classe, false); },
        [&] { Classes->ModifierNiveau(Classe, 0, false, false, 0); },
        [&] { Classes->ModifierGenreNotation(Classe, TypeGenreNotation::Annuelle); },
        [&] { Classes->Supprimer(Classe, {}, {}); },
        [&] { Classes->ReinitialiserLesDatesDePublication(); },
    };
    for (const auto &a : appels) EXPECT_EQ(MessageDe(a), u"non implémenté"_s);
}

} // namespace
