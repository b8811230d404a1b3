/*
 * Checks how the class service creates, renames, changes and moves classes, and what it leaves
 * behind when it refuses. The fixture puts the service under test in one proxy list with a few
 * real services and a set of fakes, all working on the same Base. A fake either writes straight to
 * a table of Base or adds a text line to its Appels, so a test calls through Classes and then
 * reads the rows or those lines. Refusals are judged by taking a TInstantaneBase before and after
 * the call and expecting an empty Difference. Some tests register more fakes on the way, because
 * the presence of a service in the list changes the path a cascade takes.
 */
#include "services/classes/ServiceClasse.h"
#include "services/classes/ServiceClasseHistorique.h"
#include "services/classes/ServicePartition.h"
#include "services/classes/ServicesSuiteNiveauMinimaux.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/contrats/ServiceRelationPeriodeNotationClasseVuz.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesSuppressionClasse.h"
#include "services/historique/ServiceHistorique.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxServiceClasse.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "verify/contrats/ServicesDevoirVerifies.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/StructuresGEPEssai.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/Historique.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationBulletinCompetence.h"
#include "school/notation/Devoir.h"
#include "school/notation/Evaluation.h"
#include "school/notation/NiveauMaitriseEleveService.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationNiveauPalier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/suivi/OrientationEleve.h"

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
    // The row is filled by position, and its order differs from the parameters: the genre comes
    // before the resource. The leading 0 is not the number handed back, which is what the table's
    // Creer returns. Nothing here looks for an existing link, so the rule that a day is not linked
    // twice has to be kept by the caller or by the table.
    void Creer(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AJour,
               uint32_t &ANumeroCree) override {
        ANumeroCree = BaseViVur()->XiRelationRessourceJourDemiPension->Creer(
            TypeRelationRessourceJourDemiPension{0, AGenre, ARessource, AJour});
    }
    // The span is copied because the table wants an array of its own type. The option is ignored:
    // an exception from the table goes straight to the caller instead of being gathered in a
    // result, and success is the null pointer.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ALiens,
                                     TypeOptionOperationTableau) override {
        BaseViVur()->XiRelationRessourceJourDemiPension->Supprimer(
            TCardinalDynArray(ALiens.begin(), ALiens.end()));
        return nullptr;
    }

protected:
    // The leading :: is needed. Inside this class the plain name Creer finds the four-parameter
    // override above and stops there, so the global factory template would be hidden and the call
    // would not compile.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationRessourceJourDemiPension::IID));
    }
};

// The macro yields the base class named first for the interface named second. The fake derived
// from it overrides just the methods the tests reach and inherits Appels, the list of text lines
// in which calls are noted. The same pair of macro and derived class is repeated for the fakes
// below.
TAV_FAUX_SERVICE(TBasePeriodesDeClasse, IServiceRelationPeriodeNotationClasse)
// The marking-period links, written on their table (the year as a whole recorded only).
class TFauxPeriodesDeClasse : public TBasePeriodesDeClasse {
    TAV_CLASSE(TFauxPeriodesDeClasse, TBasePeriodesDeClasse)
public:
    using TBasePeriodesDeClasse::TBasePeriodesDeClasse;
    // Period 0 stands for the year as a whole: it leaves a line in Appels, returns number 0 and
    // writes no row. That is why a creation can be expected to leave exactly as many rows as
    // XiPeriodeNotation has articles, plus one "année" line.
    void Creer(uint32_t APeriode, uint32_t AClasse, uint32_t &ANumeroCree) override {
        ANumeroCree = 0;
        if (APeriode == 0) {
            Appels.append(u"année %1"_s.arg(AClasse));
            return;
        }
        // The row starts from the table's default values so that the fields not set here, the
        // template number among them, hold what the table considers initial rather than zeros
        // chosen by this fake.
        TypeRelationPeriodeNotationClasse r =
            BaseViVur()->XiRelationPeriodeNotationClasse->Defaut();
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        ANumeroCree = BaseViVur()->XiRelationPeriodeNotationClasse->Creer(r);
    }
};

TAV_FAUX_SERVICE(TBaseBulletinsDesPeriodes, IServiceRelationPeriodeNotationClasseVuz)
// The links take their template on their table.
class TFauxBulletinsDesPeriodes : public TBaseBulletinsDesPeriodes {
    TAV_CLASSE(TFauxBulletinsDesPeriodes, TBaseBulletinsDesPeriodes)
public:
    using TBaseBulletinsDesPeriodes::TBaseBulletinsDesPeriodes;
    // Modifier takes a whole row, so each link is read first and written back with one field
    // changed; building a fresh row would lose its class and period. An empty span changes nothing
    // and still returns null, the sign of success. MaquettesPourLeNiveau is the test that
    // registers this fake.
    TPtr<IResultat> ModifierBulletinDuTableau(std::span<const uint32_t> ALiens, uint32_t ABulletin,
                                              TypeOptionOperationTableau) override {
        TXiRelationPeriodeNotationClasse &t = *BaseViVur()->XiRelationPeriodeNotationClasse;
        for (const uint32_t l : ALiens) {
            TypeRelationPeriodeNotationClasse r = t.GetExistant(l);
            r.NumeroBulletin = ABulletin;
            t.Modifier(l, r);
        }
        return nullptr;
    }
};

TAV_FAUX_SERVICE(TBasePersonnelsDeClasse, IServiceRelationPersonnelRessource)
class TFauxPersonnelsDeClasse : public TBasePersonnelsDeClasse {
    TAV_CLASSE(TFauxPersonnelsDeClasse, TBasePersonnelsDeClasse)
public:
    using TBasePersonnelsDeClasse::TBasePersonnelsDeClasse;
    // Nothing is written for the staff link and the number given back is 0, so a caller cannot use
    // it to find a row. The genre is left out of the recorded line: the text says "classe"
    // whatever genre was passed.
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
    // Records the source before the target. In a full creation the source is the default class, so
    // a default class numbered 1 and a new class numbered 7 would give "copie 1 vers 7". No
    // availability row is really copied.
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
    // NiveauDeduitDuNom sets this to a level made for the purpose, so that a name giving no level
    // can be told from a name that really means the sixth year.
    uint32_t NonDesigne = 0; // 0: the sixth year
    // The line is added on each request, so its absence from Appels shows that the name of a class
    // was enough to find its level. The number returned is an existing level in both branches;
    // this fake creates none.
    void ChercherOuCreerNonDesigne(uint32_t &ANumeroCree) override {
        ANumeroCree = NonDesigne ? NonDesigne : BaseViVur()->XiNiveau->NumeroNiveau6EME();
        Appels.append(u"non désigné"_s);
    }
};

TAV_FAUX_SERVICE(TBaseServicesDeClasse, IServiceService)
class TFauxServicesDeClasse : public TBaseServicesDeClasse {
    TAV_CLASSE(TFauxServicesDeClasse, TBaseServicesDeClasse)
public:
    using TBaseServicesDeClasse::TBaseServicesDeClasse;
    // Just the first class of the span is recorded, so the line proves that one call was made and
    // not which other classes it covered. The span must hold at least one class, since indexing an
    // empty one is undefined. The output array is left as the caller passed it.
    TPtr<IResultat> CreerLesServicesDuPrimaire(std::span<const uint32_t> AClasses,
                                               uint32_t AProfesseur, TCardinalDynArray &) override {
        Appels.append(u"primaire %1 par %2"_s.arg(AClasses[0]).arg(AProfesseur));
        return nullptr;
    }
    // The whole array goes on one line, which lets a test check the exact list and that it came in
    // a single call. Services 4 and 9 with ASansNotes true give "sans notes 1 : 4 9". No service
    // row is changed.
    TPtr<IResultat> ModifierSansNotesTableau(std::span<const uint32_t> AServices,
                                             bool ASansNotes) override {
        QStringList services;
        for (const uint32_t s : AServices) services.append(QString::number(s));
        Appels.append(u"sans notes %1 : %2"_s.arg(ASansNotes).arg(services.join(u' ')));
        return nullptr;
    }
};

TAV_FAUX_SERVICE(TBaseGroupesDeClasse, IServiceGroupe)
class TFauxGroupesDeClasse : public TBaseGroupesDeClasse {
    TAV_CLASSE(TFauxGroupesDeClasse, TBaseGroupesDeClasse)
public:
    using TBaseGroupesDeClasse::TBaseGroupesDeClasse;
    // Writes the colour instead of recording the call, because the test of colours reads the
    // groups back. No check is made of the old colour or of the group's components: choosing which
    // groups follow a class is the work of the caller.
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
    // GenreNotationEtLiensDesEleves clears these lines before each change of genre and then looks
    // for the number of its group, so the line must carry the group and not the class.
    void ActualiserGenreNotation(uint32_t AGroupe) override {
        Appels.append(u"genre %1"_s.arg(AGroupe));
    }
    // The group takes the level without any look at the one it had. The rule that only groups of
    // the class's old level follow is therefore tested on the class service and not hidden by this
    // fake.
    void ModifierNiveau(uint32_t AGroupe, uint32_t ANiveau) override {
        TypeGroupe r = BaseViVur()->XiGroupe->GetExistant(AGroupe);
        r.NumeroNiveau = ANiveau;
        BaseViVur()->XiGroupe->Modifier(AGroupe, r);
    }
};

// The fixture shared by the tests of this service. Base, the classes Classe and Autre, the group
// Groupe and helpers such as Service, Devoir, Professeur and Appartenir are inherited from
// TEcoleSuppressionEssai. Typed pointers are kept for the fakes whose Appels or settings the tests
// use; the others are judged by the rows they write.
struct TEssaiServiceClasse : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceClasse> Classes;
    TPtr<TFauxPeriodesDeClasse> Periodes;
    TPtr<TFauxPersonnelsDeClasse> Personnels;
    TPtr<TFauxDisponibilitesDeClasse> Disponibilites;
    TPtr<TFauxContraintesMatieresDeClasse> ContraintesMatieres;
    TPtr<TFauxNiveauxDeClasse> Niveaux;
    TPtr<TFauxServicesDeClasse> Services;
    TPtr<TFauxGroupesDeClasse> Groupes;
    // The staff member created at the end of the constructor, the one a full creation is expected
    // to link with the new class.
    uint32_t Personnel = 0;
    uint32_t Defaut = 0; // the default class

    // The base is given the list first, then each service is created with that same list and base.
    // Classes is asked for last, through its interface, once the services it may call are
    // registered. A service left out here is a deliberate state too: several tests expect a
    // cascade to be refused, or to write on the table directly, while a given service is absent.
    TEssaiServiceClasse() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceClasse>(&Liste, Base.get());
        Creer<TServiceClasseHistorique>(&Liste, Base.get());
        Creer<TServiceHistorique>(&Liste, Base.get());
        Creer<TFauxDemiPensionDeClasse>(&Liste, Base.get());
        Creer<TServicePartition>(&Liste, Base.get());
        Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
        Groupes = Creer<TFauxGroupesDeClasse>(&Liste, Base.get());
        Periodes = Creer<TFauxPeriodesDeClasse>(&Liste, Base.get());
        Personnels = Creer<TFauxPersonnelsDeClasse>(&Liste, Base.get());
        Disponibilites = Creer<TFauxDisponibilitesDeClasse>(&Liste, Base.get());
        ContraintesMatieres = Creer<TFauxContraintesMatieresDeClasse>(&Liste, Base.get());
        Niveaux = Creer<TFauxNiveauxDeClasse>(&Liste, Base.get());
        Services = Creer<TFauxServicesDeClasse>(&Liste, Base.get());
        Creer<TServiceRelationNiveauMetaMatiereMinimal>(&Liste, Base.get());
        Creer<TServicesSuiteNiveauMinimaux>(&Liste, Base.get());
        Creer<TServiceRelationEleveServiceMinimal>(&Liste, Base.get());
        Creer<TServiceRelationClassePilierDeCompetenceMinimal>(&Liste, Base.get());
        Classes = Liste.GetService<IServiceClasse>();
        Defaut = Base->XiClasse->NumeroClasseVide();
        // Five cycle days, half board on the first, second and fourth.
        for (int32_t i = 0; i < 5; ++i) {
            TypeJourDeCycle j = Base->XiJourDeCycle->Defaut();
            j.Indice = i;
            // Indices start at zero, so the first, second and fourth days are 0, 1 and 3, the
            // values the half-board tests expect. Days 2 and 4 exist but are not concerned, which
            // gives those tests something to filter out.
            j.ConcerneParDemiPension = i == 0 || i == 1 || i == 3;
            Base->XiJourDeCycle->Creer(j);
        }
        TypePersonnel p = Base->XiPersonnel->Defaut();
        p.Nom = u"DUPONT"_s;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"dupont"_s);
        Personnel = Base->XiPersonnel->Creer(p);
    }
    // The kept pointers are released before the list is emptied, and the base forgets the list
    // last. Liste is a member of this struct and is destroyed before the inherited part that holds
    // Base, so leaving the address in place would let Base keep a pointer to a dead list.
    ~TEssaiServiceClasse() override {
        Classes.reset();
        Periodes.reset();
        Personnels.reset();
        Disponibilites.reset();
        ContraintesMatieres.reset();
        Niveaux.reset();
        Services.reset();
        Groupes.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    TypeClasse Ligne(uint32_t AClasse) const { return Base->XiClasse->GetExistant(AClasse); }
    // Goes through the class row to find its constraints row. The number is read again at each
    // call, so the helper follows a class that has been given another constraints row, as happens
    // after AffecterContraintesInitiales.
    TypeContraintesClasse Contraintes(uint32_t AClasse) const {
        return Base->XiContraintesClasse->GetExistant(Ligne(AClasse).NumeroContraintes);
    }
    // Returns day indices, not link or day numbers. They are sorted because the order in which the
    // table hands back the links is no part of what is tested; without it the list comparisons
    // would depend on creation order. Duplicates are kept, so a day linked twice would show.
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
            // The genre tells which table NumeroClasse points into: CH_ClasseHistorique for
            // XiClasseHistorique, CH_Classe for XiClasse. The two fields have meaning only
            // together, so a test of a move has to look at both.
            h.GenreClasseHistorique = CH_ClasseHistorique;
            h.NumeroClasse = n;
            h.AppreciationAnnuelle = u"Bien"_s;
            AHistoriques.append(Base->XiHistorique->Creer(h));
        }
        return n;
    }
    // Runs the call and turns its outcome into text, so that a message can be compared in one
    // line. A call that succeeds gives "aucune erreur", which differs from each expected message.
    // Only Exception and what derives from it is caught; another type passes through and ends the
    // test.
    static QString MessageDe(const std::function<void()> &AAppel) {
        try {
            AAppel();
        } catch (const Exception &e) {
            return e.Message();
        }
        return u"aucune erreur"_s;
    }
};

// In Creer the first flag asks for a default creation, the second for the primary services, and
// the number after them is the teacher those services are made for. The test sets a full creation
// against a default one, which keeps the constraints row and the period links but gets no level,
// half-board days, staff, availabilities or subject constraints.
TEST_F(TEssaiServiceClasse, CreationCompleteEtCreationParDefaut) {
    ASSERT_TRUE(Classes);
    uint32_t classe = 0;
    Classes->Creer(u"4C"_s, false, false, 0, classe);
    ASSERT_NE(classe, 0u);
    const TypeClasse c = Ligne(classe);
    // No level is passed to Creer: the fourth year is deduced from the "4" of "4C".
    EXPECT_EQ(c.NumeroNiveau, Base->XiNiveau->NumeroNiveau4EME());
    EXPECT_EQ(c.Couleur, TColor(0x99FFFF));
    // A constraints row of the table's initial values.
    const TypeContraintesClasse k = Contraintes(classe);
    EXPECT_EQ(k.MaxMatinsTravailles, 8u);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTot, Base->ParametresGrille->GetPlacesParSequence());
    EXPECT_EQ(JoursDemiPension(classe), (QList<int32_t>{0, 1, 3}));
    // The links to real periods are rows, one per article of XiPeriodeNotation. The link for the
    // whole year is asked for with period 0 and shows up in Appels just below instead.
    EXPECT_EQ(Base->XiRelationPeriodeNotationClasse->RelationsDeLaClasse(classe).size(),
              Base->XiPeriodeNotation->NombreArticles());
    EXPECT_EQ(Periodes->Appels, QStringList{u"année %1"_s.arg(classe)});
    EXPECT_EQ(Disponibilites->Appels, QStringList{u"copie %1 vers %2"_s.arg(Defaut).arg(classe)});
    EXPECT_EQ(ContraintesMatieres->Appels, QStringList{u"matières %1"_s.arg(classe)});
    EXPECT_TRUE(
        Personnels->Appels.contains(u"personnel %1 classe %2"_s.arg(Personnel).arg(classe)));

    // A default creation: the constraints row and the period links only.
    Periodes->Appels.clear();
    // The records of the first creation are dropped, so that the empty lists expected below speak
    // of the default creation alone.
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
    // The fake answers with an existing level, so the level of the class would prove little here.
    // What counts is that it was asked, and exactly once over the three creations: "4C" had its
    // answer in the name and "5Z" was a default creation, which looks for no level.
    Classes->Creer(u"Atelier"_s, false, false, 0, autre);
    EXPECT_EQ(Niveaux->Appels, QStringList{u"non désigné"_s});
}

TEST_F(TEssaiServiceClasse, CreationAvecToutesLesInformations) {
    TypeContraintesClasse k = Base->XiContraintesClasse->Defaut();
    k.MaxHeuresParJour = 6;
    uint32_t classe = 0;
    // One constraint is moved off its default, to 6 hours a day, to show that the given
    // constraints are the ones stored. Of the days {1, 2, 3, 9}, day 2 is dropped as not concerned
    // by half board and 9 because the cycle has no such day, leaving {1, 3}.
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

// "4D" gives a secondary level, so asking for primary services must fail. By then rows of the
// class may have been written, and the empty difference shows that none of them stays. "CM1 A"
// gives a primary level, and the services are then asked for with the new class and the teacher
// passed.
TEST_F(TEssaiServiceClasse, PrimaireRefusePourUnNiveauDuSecondaire) {
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    uint32_t classe = 0;
    try {
        Classes->Creer(u"4D"_s, false, true, 0, classe);
        // Reached only if no exception came. Without this line a creation that wrongly succeeded
        // would skip the catch block, and with it the checks on the message and the title.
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

// The old class is filed as "4b" and the new one is named "4B": the name is matched without regard
// to case. The history rows then point to the live class, with genre CH_Classe, and the emptied
// class-history row is removed. It happens in a default creation as well as in a renaming.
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
    // The new name is the one under which the second set of history rows is filed, so the class
    // picks up that history although it existed before and had another name.
    Classes->ModifierNom(Autre, u"5E"_s);
    EXPECT_EQ(Ligne(Autre).Nom, u"5E"_s);
    EXPECT_EQ(Base->XiHistorique->GetExistant(autres[0]).NumeroClasse, Autre);
    EXPECT_FALSE(Base->XiClasseHistorique->Existe(seconde));
}

// The reverse of the previous move: history attached to a live class is filed under a
// class-history row bearing its name. The name is trimmed first, so " 3A " and "3A" lead to the
// same row, which is created once, with the class's level, and found again the second time.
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
    // ClasserHistoriqueSousSonNom is called on the concrete service, so the interface pointer has
    // to be cast. The assertion that follows keeps a failed cast from becoming a null call.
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
    // Same pupil and same year as h1, which is already under the shared row by now. Moving this
    // one there would give that pupil two rows for 2021, so h1 is deleted and the row that arrives
    // takes its place. The row of the other pupil meets nothing and simply moves.
    const uint32_t jumeau = historique(e1, CH_Classe, Autre, u"jumeau"_s);
    const uint32_t h2 = historique(e2, CH_Classe, Autre, u"autre élève"_s);
    const int32_t rangees = Base->XiClasseHistorique->NombreArticles();
    service->ClasserHistoriqueSousSonNom(Autre);
    EXPECT_EQ(Base->XiClasseHistorique->NombreArticles(), rangees);
    EXPECT_FALSE(Base->XiHistorique->Existe(h1));
    for (const uint32_t h : {jumeau, h2})
        EXPECT_EQ(Base->XiHistorique->GetExistant(h).NumeroClasse, rangee);
}

// The history filed under "3A" gives the service something to move before the name is refused. Two
// of the cases create a class and one renames it; whatever point they have reached, the base must
// be back to the first snapshot, which serves for the three since none may leave a trace.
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
        // The type of the exception is left open because the rollback is what the test is about.
        // The name of the case is added to both checks so that a failure can be traced to its row
        // of the table.
        EXPECT_ANY_THROW(c.appel()) << c.cas;
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString())
            << c.cas;
    }
}

// Each call is made on two bad classes and must fail in two different ways: the default class
// gives a message about default articles, a number without a row gives
// EExceptionArticleInexistant. The other argument is kept harmless, as with division 0, which
// DivisionNationale shows to be accepted for a real class. One snapshot covers the whole loop,
// since not one call may write.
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

// The option decides what an array call returns and how it ends. An empty array gives a null
// pointer under OOT_ContinuerSiErreur but a real result without error under
// OOT_ContinuerSiErreurRetourSucces, so a caller must test the pointer before asking EstErreur.
TEST_F(TEssaiServiceClasse, TableauSelonLOption) {
    EXPECT_EQ(Classes->ModifierEffectifTableau({}, 5, OOT_ContinuerSiErreur), TPtr<IResultat>());
    const TPtr<IResultat> vide =
        Classes->ModifierEffectifTableau({}, 5, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(vide);
    EXPECT_FALSE(vide->EstErreur());

    // Without a transaction, the first failure ends the loop and what came before stays.
    const uint32_t liste[] = {Classe, Defaut, Autre};
    EXPECT_ANY_THROW(Classes->ModifierEffectifTableau(liste, 25, OOT_AnnulerSiErreur));
    // Classe was written before the failure and keeps 25, Autre was not reached and keeps 0. Other
    // array methods behave differently with the same option: ReInitialiserContraintesTableau and
    // ModifierMaquetteBulletinCompetenceTableau take everything back.
    EXPECT_EQ(Ligne(Classe).Effectif, 25u);
    EXPECT_EQ(Ligne(Autre).Effectif, 0u);

    const TPtr<IResultat> r = Classes->ModifierEffectifTableau(liste, 30, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    // The failures are read through a second interface of the result, obtained with Interroger.
    // The list holds class numbers, not positions, so it names Defaut itself. With the loop
    // carrying on, Autre now gets its 30.
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(), QList<uint32_t>{Defaut});
    EXPECT_EQ(Ligne(Autre).Effectif, 30u);
    // The counting forms count the classes that went through.
    const TPtr<IResultat> compte =
        Classes->ModifierPublierBrevetTableau(liste, false, OOT_ContinuerSiErreurRetourSucces);
    // Three classes were passed and the default one is refused, which leaves 2. The result still
    // has to be asked for its count through the second interface.
    EXPECT_EQ(Interroger<IResultatOperationTableau>(compte)->NombreSucces(), 2);
}

// A group follows a change of colour under two conditions: its components belong to the changed
// class alone, and its colour was the class's former one. Each of the three groups meets a
// different part of this: Groupe meets both, G2 fails the first and G3 the second.
TEST_F(TEssaiServiceClasse, CouleurSuivieParLesGroupesDeLaSeuleClasse) {
    // Read before the change, because the old colour is what the groups are compared with and what
    // G2 must still have at the end.
    const TColor actuelle = Ligne(Classe).Couleur;
    // G1 is made of parts of 3A alone; a group of both classes, and one of 3A of another
    // colour, keep theirs.
    TypeGroupe g = Base->XiGroupe->GetExistant(Groupe);
    g.Couleur = actuelle;
    Base->XiGroupe->Modifier(Groupe, g);
    const uint32_t deux = NouveauGroupe(u"G2"_s, {A});
    // Adding Autre itself as a component makes G2 a group of two classes. The last field says what
    // the component number stands for: here a whole class, where the other components were given
    // as parts.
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
    // Day 2 is not concerned by half board, so it is dropped without an error and {0, 2, 3}
    // becomes {0, 3}. This form replaces the set of days; the call below adds to it or takes from
    // it.
    Classes->ModifierJoursConcernesDemiPension(Classe, {0, 2, 3});
    EXPECT_EQ(JoursDemiPension(Classe), (QList<int32_t>{0, 3}));
    // Adding never duplicates; a day no longer concerned by half board is still removed.
    Classes->AjouterOuRetirerJoursDansJoursConcernesDemiPension(Classe, {0, 1}, true);
    EXPECT_EQ(JoursDemiPension(Classe), (QList<int32_t>{0, 1, 3}));
    // The table works on row numbers while the tests reason with indices, so index 3 is translated
    // by NumeroDIndice both for reading and for writing.
    TypeJourDeCycle j = Base->XiJourDeCycle->GetExistant(Base->XiJourDeCycle->NumeroDIndice(3));
    j.ConcerneParDemiPension = false;
    Base->XiJourDeCycle->Modifier(Base->XiJourDeCycle->NumeroDIndice(3), j);
    // The filter on half-board days applies to adding and not to removing: day 3 has just ceased
    // to be concerned and its link still goes. Day 4 has no link and is passed over, so {0, 1, 3}
    // becomes {0, 1}. If removal were filtered too, the link of day 3 could no longer be taken off
    // this way.
    Classes->AjouterOuRetirerJoursDansJoursConcernesDemiPension(Classe, {3, 4}, false);
    EXPECT_EQ(JoursDemiPension(Classe), (QList<int32_t>{0, 1}));
}

TEST_F(TEssaiServiceClasse, CodeItalienEtIdentifiantOnde) {
    // The limit of 32 characters is inclusive. At 33 the call is refused with its message and the
    // stored code stays as it was, neither cut nor emptied.
    Classes->ModifierCodeLongItalie(Classe, QString(32, u'A'));
    EXPECT_EQ(Ligne(Classe).CodeLongItalie.size(), 32);
    EXPECT_EQ(MessageDe([&] { Classes->ModifierCodeLongItalie(Classe, QString(33, u'A')); }),
              u"Le code renseigné doit être au maximum de 32 caractères."_s);
    EXPECT_EQ(Ligne(Classe).CodeLongItalie.size(), 32);
    Classes->ModifierCodeCourtItalie(Classe, u"XY"_s);

    const QString refus =
        u"Le format de l'id Onde est invalide. On attend un cardinal < 4294967295."_s;
    // The identifier is kept as text but must read as an unsigned 32-bit number: 4294967295, which
    // is 2^32 - 1, passes and one more does not. A sign, a leading space or a letter is refused
    // even where a lenient conversion would accept it. The last value is beyond 64 bits as well,
    // so it must not pass by wrapping round.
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
        // A known value is put back before each case, so that a refusal can be seen to keep "1"
        // and not the value accepted in the case before.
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
    // An empty text is not subject to the number format: it erases the identifier.
    Classes->ModifierIdOnde(Classe, QString());
    EXPECT_TRUE(Ligne(Classe).idOnde.isEmpty());
    // A missing class: nothing, no error.
    Classes->ModifierIdOnde(9999, u"5"_s);
}

TEST_F(TEssaiServiceClasse, BornesDesContraintes) {
    // Ten places a day and five working days in the test grid.
    ASSERT_EQ(Base->ParametresGrille->GetPlacesParJour(), 10u);
    ASSERT_EQ(Base->ParametresGrille->GetJoursOuvresParCycle(), 5u);
    // Writes the three maxima straight on the table, skipping the service. This lets a case start
    // from any combination, such as a morning of 6 hours with no daily maximum, without the
    // service adjusting it first.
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
    // The daily maximum bounds the half-day ones, and 0 means no maximum. With {0, 6, 4}, a day of
    // 5 cuts the morning to 5 and leaves the afternoon at 4. With {5, 6, 4}, a day of 0 cuts
    // nothing. Asking for a morning of 7 gives 6 under a day of 6, and 7 when no daily maximum is
    // set. Values too high are lowered, not refused.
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
    // Days are capped at the 5 working days of the cycle, so 9 and 6 both become 5. Shortened
    // hours are capped at one place less than the day has, here 10 - 1 = 9, so 10 and 12 become 9
    // and 9 stays. The cap lowers the value silently: no call here is expected to throw.
    const struct {
        std::function<void(uint32_t)> appel;
        // A pointer to member, so that one loop can read back a different field of the constraints
        // row for each case.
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

// The constraint setters must change the constraints row alone: the class keeps its colour and,
// above all, the number of its constraints row. Six settings are then moved off their initial
// values so that the reset has something to undo.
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

    // Classe comes first, so it has already been reset when the default class is refused. That is
    // what makes the empty difference below a proof of rollback and not of a loop that stopped
    // early.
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
    // The values checked are those changed at the start: the daily maximum of 6 returns to 0, the
    // 3 mornings and 2 afternoons to 8, the 2 shortened days to 0 and the shortened hour to the
    // table's initial value.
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
    // The class row still holds the number of the vanished constraints row, so there is nothing to
    // modify. The setter says so with its own message instead of creating a row on the way.
    EXPECT_EQ(MessageDe([&] { Classes->ModifierMaxMatinsTravailles(Classe, 4); }),
              u"Modification impossible"_s);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // Creates a constraints row and puts its number in the class, after which the setter refused a
    // moment ago works. Contraintes finds the new row because it reads the number again from the
    // class.
    Classes->AffecterContraintesInitiales(Classe);
    EXPECT_TRUE(Base->XiContraintesClasse->Existe(Ligne(Classe).NumeroContraintes));
    Classes->ModifierMaxMatinsTravailles(Classe, 4);
    EXPECT_EQ(Contraintes(Classe).MaxMatinsTravailles, 4u);
}

// Partitioning by pupil gives each pupil of the class a part of his own, whose membership rows
// must copy the dates of his rows in the class. The pupil here leaves and comes back, so there are
// two periods with a gap, and the part must show the same two and not a single stretch.
TEST_F(TEssaiServiceClasse, PartitionALEleveSuitLesLignesDeClasse) {
    const uint32_t e = Base->CreerEleve(u"SEUL"_s);
    const uint32_t l1 = Appartenir(e, G::Classe, Autre, Debut, Changement - 1);
    Appartenir(e, G::Classe, Autre, Changement + 10, Fin);
    const auto lignesDePartie = [&] {
        QList<QPair<TDateTime, TDateTime>> r;
        const uint32_t partie = Base->XiPartieDeClasse->PartieEleveDeLaClasse(Autre, e);
        // With no part for the pupil there is no number to search with; an empty list is the
        // answer, and relations of resource 0 are not looked up.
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
    // The call can be repeated. When partition, part and dates already match, not a single row is
    // written, which the snapshot would show even for a row deleted and made again under another
    // number.
    Classes->PartitionnerALEleve(Autre);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    // A class row changed: the part follows; no class row left: the part goes.
    TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve->GetExistant(l1);
    // The first stay ended at Changement - 1 and now ends one day later. It still stops well
    // before the second, which starts at Changement + 10, so the two rows of the pupil do not
    // overlap.
    r.DateFin = Changement;
    Base->XiRelationRessourceEleve->Modifier(l1, r);
    Classes->PartitionnerALEleve(Autre);
    EXPECT_EQ(lignesDePartie().first().second, Changement);
    // With his rows in the class gone, rebuilding the pupil's part deletes it instead of leaving a
    // part without dates. The same call on Classe throws: unlike Autre, that class has not been
    // partitioned by pupil in this test.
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
    // The division has 28 pupils. Autre, with headcount 0 and no pupil, takes 28; with 12 already
    // entered it keeps 12; Classe, with 0 but a pupil, keeps 0. Division 0 detaches the class: its
    // headcount stays, and its division name is emptied only when naming is asked for.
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
        // Each case starts from a class without a division, named "ANCIEN", so that a name kept,
        // replaced or emptied gives three different results. The row is written on the table
        // because the service's own setters would bring in their rules.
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
    // The default class is moved by hand first. The transfer that follows takes its classes from
    // the principal establishment, where Classe and Autre still are.
    Classes->ModifierEtablissement(Defaut, annexe);
    EXPECT_EQ(Base->XiClasse->GetExistant(Defaut).NumeroEtablissementBase, annexe);

    const uint32_t sources[] = {principal};
    // The target comes first and the sources after it, the reverse of the order in the method's
    // name.
    Classes->TransfererDEtablissementsVersEtablissement(annexe, sources);
    for (const uint32_t c : {Classe, Autre})
        EXPECT_EQ(Base->XiClasse->GetExistant(c).NumeroEtablissementBase, annexe);
    const uint32_t retour[] = {annexe};
    // The source is now the annexe, because that is where the classes have gone: with a source
    // that has no class there would be nothing to move. The missing target 999 is reported as
    // EEtapeRefusee here, and not as the EExceptionArticleInexistant that the single form gives
    // for establishment 0.
    EXPECT_THROW(Classes->TransfererDEtablissementsVersEtablissement(999, retour), EEtapeRefusee);
}

// A trimestrial class whose three first orientation steps default to the ends of its terms.
struct TEssaiOrientationsClasse : TEssaiServiceClasse {
    // Three different dates, 90 apart, so that a date found on a class tells which term it was
    // taken from. The first start takes the end of term one, the first end that of term two, and
    // the second end that of term three.
    static constexpr TDateTime FinT1 = 45000, FinT2 = 45090, FinT3 = 45180;
    // Runs after the parent's constructor, so Classe and Autre are already there. Both need the
    // trimestrial genre, because the defaults are looked up from the periods of the class's genre.
    TEssaiOrientationsClasse() {
        Base->ParametresAnnee->SetDateFinPeriodeNotation(PremierTrimestre, FinT1);
        Base->ParametresAnnee->SetDateFinPeriodeNotation(SecondTrimestre, FinT2);
        Base->ParametresAnnee->SetDateFinPeriodeNotation(TroisiemeTrimestre, FinT3);
        for (const uint32_t c : {Classe, Autre}) {
            TypeClasse r = Ligne(c);
            r.GenreNotation = TypeGenreNotation::Trimestrielle;
            Base->XiClasse->Modifier(c, r);
        }
    }
    // Sets three of the orientation dates straight on the table, where 0 stands for a date not
    // set. The service is avoided because it gives a special meaning to 1.0 and 2.0.
    void Dates(uint32_t AClasse, TDateTime ADebut1, TDateTime AFin1, TDateTime AFin2) {
        TypeClasse r = Ligne(AClasse);
        r.DatesSaisieOrientations[DSO_Debut1iereDemandeFamille] = ADebut1;
        r.DatesSaisieOrientations[DSO_Fin1iereDemandeFamille] = AFin1;
        r.DatesSaisieOrientations[DSO_Fin2iemeDemandeFamille] = AFin2;
        Base->XiClasse->Modifier(AClasse, r);
    }
};

// 1.0 asks for the defaults, 2.0 for the defaults where unset; any other date is stored; the
// steps outside the set never move.
TEST_F(TEssaiOrientationsClasse, DatesDeSaisieDesOrientations) {
    struct Cas {
        const char *nom;
        TDateTime date;
        TDateTime debut1, fin1, fin2; // expected, from 0, 7 and 9 (fin2 outside the set)
    };
    // From 0, 7 and 9, the value 1.0 gives 45000 and 45090, overwriting the 7. The value 2.0 fills
    // the empty first date with 45000 and keeps the 7. The date 44000 goes into both, and 0 erases
    // both. The 9 survives throughout, since its step is not in the set.
    const Cas cas[] = {
        {"défauts partout", 1.0, FinT1, FinT2, 9},
        {"défauts des seules dates vides", 2.0, FinT1, 7, 9},
        {"date donnée", 44000, 44000, 44000, 9},
        {"effacées", 0, 0, 0, 9},
    };
    const TypeSetDateSaisieOrientation ensemble{DSO_Debut1iereDemandeFamille,
                                                DSO_Fin1iereDemandeFamille};
    for (const Cas &c : cas) {
        // Puts the three starting dates back before each case; otherwise the first case would
        // leave no empty date for the second one to fill.
        Dates(Classe, 0, 7, 9);
        Classes->ModifierDatesSaisieOrientations(Classe, ensemble, c.date);
        const TypeClasse r = Ligne(Classe);
        EXPECT_EQ(r.DatesSaisieOrientations[DSO_Debut1iereDemandeFamille], c.debut1) << c.nom;
        EXPECT_EQ(r.DatesSaisieOrientations[DSO_Fin1iereDemandeFamille], c.fin1) << c.nom;
        EXPECT_EQ(r.DatesSaisieOrientations[DSO_Fin2iemeDemandeFamille], c.fin2) << c.nom;
    }
    EXPECT_EQ(MessageDe([&] { Classes->ModifierDatesSaisieOrientations(Defaut, ensemble, 1.0); }),
              u"Le traitement n'est pas autorisé sur un article par défaut"_s);

    const uint32_t classes[] = {Classe, Defaut, Autre};
    Dates(Autre, 0, 0, 0);
    // The default class stands between the two others. Its refusal makes the result an error, yet
    // Autre after it has received its date, so the loop did not stop there.
    const TPtr<IResultat> r = Classes->ModifierDatesSaisieOrientationsTableau(
        classes, ensemble, 1.0, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Ligne(Autre).DatesSaisieOrientations[DSO_Fin1iereDemandeFamille], FinT2);
}

// Only the steps in the set take the new value: PSO_Avis was already published and stays so,
// PSO_Decision is outside the set and stays unpublished. Unpublishing one step then leaves the
// other alone. The default class is refused even with an empty set, so the class is checked before
// the steps are looked at.
TEST_F(TEssaiOrientationsClasse, PublicationDesOrientationsParEtape) {
    TypeClasse r = Ligne(Classe);
    r.PublierSaisieOrientations[PSO_DemandeFamille] = false;
    r.PublierSaisieOrientations[PSO_Avis] = true;
    r.PublierSaisieOrientations[PSO_Decision] = false;
    Base->XiClasse->Modifier(Classe, r);
    Classes->ModifierPublierSaisieOrientations(Classe, {PSO_DemandeFamille, PSO_Avis}, true);
    r = Ligne(Classe);
    EXPECT_TRUE(r.PublierSaisieOrientations[PSO_DemandeFamille]);
    EXPECT_TRUE(r.PublierSaisieOrientations[PSO_Avis]);
    EXPECT_FALSE(r.PublierSaisieOrientations[PSO_Decision]);
    Classes->ModifierPublierSaisieOrientations(Classe, {PSO_Avis}, false);
    r = Ligne(Classe);
    EXPECT_TRUE(r.PublierSaisieOrientations[PSO_DemandeFamille]);
    EXPECT_FALSE(r.PublierSaisieOrientations[PSO_Avis]);
    EXPECT_EQ(MessageDe([&] { Classes->ModifierPublierSaisieOrientations(Defaut, {}, true); }),
              u"Le traitement n'est pas autorisé sur un article par défaut"_s);
}

// The diploma date follows the genre; only the orientation dates already set take their
// defaults back; the default class is left alone.
TEST_F(TEssaiOrientationsClasse, ReinitialisationDesDatesDePublication) {
    // The first start is 3 and the second end 5, both set and therefore replaced by 45000 and
    // 45180; the first end is 0 and stays unset. The diploma date becomes the day after the second
    // term, 45090 + 1 = 45091, while Autre, which has no notation genre, loses its 44.
    Dates(Classe, 3, 0, 5);
    TypeClasse autre = Ligne(Autre);
    autre.GenreNotation = TypeGenreNotation::Aucun;
    autre.DatePublierBrevet = 44;
    Base->XiClasse->Modifier(Autre, autre);
    // The default class is given a date that a reset would change, so that finding 44 again at the
    // end proves it was skipped.
    TypeClasse defaut = Ligne(Defaut);
    defaut.DatePublierBrevet = 44;
    Base->XiClasse->Modifier(Defaut, defaut);

    Classes->ReinitialiserLesDatesDePublication();
    const TypeClasse r = Ligne(Classe);
    EXPECT_EQ(r.DatePublierBrevet, FinT2 + 1);
    EXPECT_EQ(r.DatesSaisieOrientations[DSO_Debut1iereDemandeFamille], FinT1);
    EXPECT_EQ(r.DatesSaisieOrientations[DSO_Fin1iereDemandeFamille], 0);
    EXPECT_EQ(r.DatesSaisieOrientations[DSO_Fin2iemeDemandeFamille], FinT3);
    EXPECT_EQ(Ligne(Autre).DatePublierBrevet, 0);
    EXPECT_EQ(Ligne(Defaut).DatePublierBrevet, 44);
}

// Only a competence template is taken; the array under OOT_AnnulerSiErreur is all or nothing.
TEST_F(TEssaiServiceClasse, MaquetteDeBulletinDeCompetences) {
    const auto maquette = [&](TypeGenreMaquetteBulletin AGenre, const QString &ANom) {
        TypeBulletin b = Base->XiBulletin->Defaut();
        b.GenreMaquette = AGenre;
        b.OrigineCreation = OCB_Utilisateur;
        b.Nom = ANom;
        return Base->XiBulletin->Creer(b);
    };
    const uint32_t competences = maquette(tGMB_Competences, u"Compétences essai"_s);
    const uint32_t notes = maquette(tGMB_Notes, u"Notes essai"_s);
    const uint32_t avant = Ligne(Classe).NumeroMaquetteBulletinCompetence;

    // A template of the wrong genre, no template and a number without a row are refused with the
    // same message, so a caller cannot tell the three apart from the text.
    for (const uint32_t refusee : {notes, 0u, 999u})
        EXPECT_EQ(MessageDe([&] { Classes->ModifierMaquetteBulletinCompetence(Classe, refusee); }),
                  u"Erreur logique metier"_s)
            << refusee;
    EXPECT_EQ(Ligne(Classe).NumeroMaquetteBulletinCompetence, avant);

    // Classe comes before the default class, so it has received the template when the refusal
    // comes. Finding its former template afterwards shows that the write was undone; under the
    // continuing option the same array leaves the new one in place.
    const uint32_t classes[] = {Classe, Defaut};
    EXPECT_ANY_THROW(Classes->ModifierMaquetteBulletinCompetenceTableau(classes, competences,
                                                                        OOT_AnnulerSiErreur));
    EXPECT_EQ(Ligne(Classe).NumeroMaquetteBulletinCompetence, avant);
    const TPtr<IResultat> r = Classes->ModifierMaquetteBulletinCompetenceTableau(
        classes, competences, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Ligne(Classe).NumeroMaquetteBulletinCompetence, competences);
}

// Towards marking without marks only the services without homework switch; the others are
// counted, and reported in a message only when one transaction holds the array.
TEST_F(TEssaiServiceClasse, PositionnementEtServicesDeNotation) {
    // Of the two services one has a homework and the other none. The first call does not ask for
    // the services to follow, so nothing is counted. The second does: the service without homework
    // is switched, the other is counted as not modified.
    const uint32_t prof = Professeur(u"PROF"_s);
    const uint32_t libre = Service(Maths, prof, Autre, 0);
    const uint32_t note = Service(Francais, prof, Autre, 0);
    Devoir(note, Debut + 1, {});
    // Starts at -1 so that the 0 expected after the first call must have been written by the
    // service.
    int32_t nonModifies = -1;
    Classes->ModifierPositionnement(Autre, POS_Echelle, false, nonModifies);
    EXPECT_EQ(Ligne(Autre).Positionnement, POS_Echelle);
    EXPECT_EQ(nonModifies, 0);
    EXPECT_TRUE(Services->Appels.isEmpty());
    Classes->ModifierPositionnement(Autre, POS_ObjApprentissage, true, nonModifies);
    EXPECT_EQ(nonModifies, 1);
    EXPECT_EQ(Services->Appels, QStringList{u"sans notes 1 : %1"_s.arg(libre)});

    // A third service, with homework as well, raises the count to the 2 named in the message
    // below.
    const uint32_t autre = Service(Matiere(u"HIST"_s), prof, Autre, 0);
    Devoir(autre, Debut + 2, {});
    struct Cas {
        const char *nom;
        TypeOptionOperationTableau option;
        TypePositionnement mode;
        QString message;
    };
    const Cas cas[] = {
        {"vers l'échelle", OOT_AnnulerSiErreur, POS_Echelle,
         u"2 services de notation avec des notes n'ont pas pu être modifiés."_s},
        {"sans transaction", OOT_ContinuerSiErreur, POS_Echelle, QString()},
        {"vers la moyenne, rien à compter", OOT_AnnulerSiErreur, POS_Moyenne, QString()},
    };
    const uint32_t classes[] = {Autre};
    for (const Cas &c : cas) {
        // The text is filled beforehand to show that the call replaces it in each case, with an
        // empty string when there is nothing to report. Without the transaction the same two
        // services are blocked, but the message stays empty.
        QString message = u"ancien"_s;
        Classes->ModifierPositionnementTableau(classes, c.mode, true, message, c.option);
        EXPECT_EQ(message, c.message) << c.nom;
        EXPECT_EQ(Ligne(Autre).Positionnement, c.mode) << c.nom;
    }
    EXPECT_EQ(
        MessageDe([&] { Classes->ModifierPositionnement(Defaut, POS_Echelle, true, nonModifies); }),
        u"Le traitement n'est pas autorisé sur un article par défaut"_s);
}

// Reads a row, changes it and writes it back.
template <class X, class F> void Changer(X &ATable, uint32_t ANumero, F AChanger) {
    // The change is made on a copy of the row, so nothing is stored if AChanger throws. It writes
    // on the table itself, past the rules and cascades of the class service, which is what lets
    // the tests below set up a starting state freely.
    auto r = ATable.GetExistant(ANumero);
    AChanger(r);
    ATable.Modifier(ANumero, r);
}

// The level a class's name stands for, given to a class without one; a class with a level and
// the default class are left as they are.
TEST_F(TEssaiServiceClasse, NiveauDeduitDuNom) {
    const TXiNiveau &n = *Base->XiNiveau;
    TypeNiveau autre = n.Defaut();
    autre.Libelle = u"Non désigné"_s;
    Niveaux->NonDesigne = Base->XiNiveau->Creer(autre);
    // The match ignores case, as "cp" shows, but wants the code as a whole word: "CPA" is not the
    // CP, while "CE1 b" is the CE1. In "ULIS TSA" the ULIS wins over a terminale that the T might
    // suggest. "Sec 3" is taken as the second, whatever its figure. Names without a known code go
    // to the level held by NonDesigne.
    const struct {
        const char *nom;
        uint32_t niveau;
    } cas[] = {
        {"6A", n.NumeroNiveau6EME()},
        {"TS2", n.NumeroNiveauTERMINALE()},
        {"Sec 3", n.NumeroNiveau2ND()},
        {"cp", n.NumeroNiveauCP()},
        {"CPA", Niveaux->NonDesigne},
        {"CE1 b", n.NumeroNiveauCE1()},
        {"ULIS TSA", n.NumeroNiveauDOrigine(OCN_Pre_ULIS)},
        {"Atelier", Niveaux->NonDesigne},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // A level missing from the base would have number 0, the same as a class whose level was
        // not filled in, and the comparison below would then pass for the wrong reason.
        ASSERT_NE(c.niveau, 0u);
        const uint32_t classe = Base->CreerClasse(QString::fromUtf8(c.nom));
        // The level is emptied on the table because InitialiserNiveau fills only an empty one; a
        // level given when the class was created would be left as it is.
        Changer(*Base->XiClasse, classe, [](TypeClasse &C) { C.NumeroNiveau = 0; });
        Classes->InitialiserNiveau(classe, false);
        EXPECT_EQ(Ligne(classe).NumeroNiveau, c.niveau);
    }
    const uint32_t avecNiveau = Base->CreerClasse(u"6B"_s);
    // The name "6B" and the third-year level disagree on purpose. If the level were deduced again
    // from the name, the class would turn up in the sixth year.
    Changer(*Base->XiClasse, avecNiveau,
            [&](TypeClasse &C) { C.NumeroNiveau = n.NumeroNiveau3EME(); });
    Changer(*Base->XiClasse, Defaut, [](TypeClasse &C) { C.NumeroNiveau = 0; });
    Classes->InitialiserNiveau(avecNiveau, false);
    Classes->InitialiserNiveau(Defaut, false);
    EXPECT_EQ(Ligne(avecNiveau).NumeroNiveau, n.NumeroNiveau3EME());
    EXPECT_EQ(Ligne(Defaut).NumeroNiveau, 0u);
}

// A change of level carries the rows filed by level: the groups that had the old level (when
// asked), the history (a row meeting one of the same key at the new level
// has its father deleted), the third year's publication date; the same level changes nothing, and
// the default class takes a level like the others.
TEST_F(TEssaiServiceClasse, ChangementDeNiveauEtSaCascade) {
    const TXiNiveau &n = *Base->XiNiveau;
    const uint32_t quatrieme = n.NumeroNiveau4EME(), troisieme = n.NumeroNiveau3EME();
    Changer(*Base->XiClasse, Classe, [&](TypeClasse &C) { C.NumeroNiveau = quatrieme; });

    // The same level, even with primary services asked for a non-primary level: nothing.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // Asking for primary services with a fourth-year level is refused elsewhere. Here the level
    // does not change, and the call ends before that check, without a write or an error.
    Classes->ModifierNiveau(Classe, quatrieme, true, true, 0);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
    EXPECT_FALSE(Services->Appels.join(u'|').contains(u"primaire"_s));

    // Groups of the class: only those of the old level follow, and only when asked.
    const auto groupe = [&](const QString &ANom, uint32_t ANiveau) {
        const uint32_t g = NouveauGroupe(ANom, {A});
        Changer(*Base->XiGroupe, g, [&](TypeGroupe &G) { G.NumeroNiveau = ANiveau; });
        return g;
    };
    // Both groups are made from the same component of the class and differ by their level. SUIT
    // has the class's old level and must follow; AUTRE has none and must stay at 0.
    const uint32_t suit = groupe(u"SUIT"_s, quatrieme), autre = groupe(u"AUTRE"_s, 0);

    // History: one row moves; one meets a row of the same key at the new level, so it stays
    // and its father goes.
    const uint32_t eleve = Base->CreerEleve(u"HISTOIRE"_s);
    const auto historique = [&](uint32_t AAnnee, uint32_t ANiveau, uint32_t APere) {
        TypeHistorique h = Base->XiHistorique->Defaut();
        h.Annee = AAnnee;
        h.NumeroEleve = eleve;
        h.GenreClasseHistorique = CH_Classe;
        h.NumeroClasse = Classe;
        h.NumeroNiveau = ANiveau;
        // The link to the father is kept by his Ident and not by his row number, so the father's
        // row has to exist and be read first. An Ident of 0 means no father.
        h.IdentHistoriquePere = APere ? Base->XiHistorique->GetExistant(APere).Ident : 0;
        return Base->XiHistorique->Creer(h);
    };
    const uint32_t deplace = historique(2019, quatrieme, 0);
    const uint32_t pere = historique(2020, 0, 0);
    // This row is of the fourth year and the next one is for the same pupil and year at the third,
    // so moving it would give two rows of one key. It is not moved and its father is deleted,
    // which takes this row along as his son. The 2019 row has no rival and simply changes level.
    const uint32_t bloque = historique(2020, quatrieme, pere);
    historique(2020, troisieme, 0);

    // The first pass makes no call: it checks that the two groups start from the fourth year and
    // from 0. The second changes the class's level with the group cascade and expects SUIT alone
    // at the third.
    for (const bool repercuter : {false, true}) {
        SCOPED_TRACE(repercuter);
        const uint32_t vers = repercuter ? troisieme : quatrieme;
        if (repercuter) Classes->ModifierNiveau(Classe, vers, true, false, 0);
        EXPECT_EQ(Base->XiGroupe->GetNumeroNiveau(suit), vers);
        EXPECT_EQ(Base->XiGroupe->GetNumeroNiveau(autre), 0u);
    }
    EXPECT_EQ(Ligne(Classe).NumeroNiveau, troisieme);
    EXPECT_EQ(Ligne(Classe).DatePublierBrevet,
              Base->XiClasse->DatePublicationBrevetParDefaut(Ligne(Classe)));
    EXPECT_EQ(Base->XiHistorique->GetExistant(deplace).NumeroNiveau, troisieme);
    // The father goes with its sons, the row kept back among them.
    EXPECT_FALSE(Base->XiHistorique->Existe(pere));
    EXPECT_FALSE(Base->XiHistorique->Existe(bloque));

    // Without the group cascade the groups keep their level.
    Classes->ModifierNiveau(Classe, quatrieme, false, false, 0);
    EXPECT_EQ(Base->XiGroupe->GetNumeroNiveau(suit), troisieme);

    // No article check: the default class takes a level too.
    Classes->ModifierNiveau(Defaut, quatrieme, false, false, 0);
    EXPECT_EQ(Ligne(Defaut).NumeroNiveau, quatrieme);
}

// A refusal anywhere in the cascade leaves every row as it was: primary services asked for a
// secondary level, a step whose owning service refuses (a pupil's orientation, the teachers'
// meta-subject links to compute again), a missing level.
TEST_F(TEssaiServiceClasse, ChangementDeNiveauRefuseToutEstAnnule) {
    const TXiNiveau &n = *Base->XiNiveau;
    const uint32_t eleve = Base->CreerEleve(u"ORIENTE"_s);
    // The class's subject belongs to a meta-subject its level is linked with.
    TypeMetaMatiere meta = Base->XiMetaMatiere->Defaut();
    meta.Libelle = u"SCIENCES"_s;
    const uint32_t sciences = Base->XiMetaMatiere->Creer(meta);
    // The chain that leads to the meta-subject refusal: Maths belongs to the new meta-subject, and
    // a teacher has a service of Maths in Classe. Changing that class's level then means computing
    // this teacher's links again, which the registered service does not support. Autre has no such
    // service and is used for the other refusals.
    Changer(*Base->XiMatiere, Maths, [&](TypeMatiere &M) { M.NumeroMetaMatiere = sciences; });
    Service(Maths, Professeur(u"META"_s), Classe, 0);
    Changer(*Base->XiClasse, Autre, [&](TypeClasse &C) { C.NumeroNiveau = n.NumeroNiveau4EME(); });
    const struct {
        const char *nom;
        uint32_t classe, niveau;
        bool primaire, orientation;
        const char *message;
    } cas[] = {
        {"primaire", Autre, n.NumeroNiveau3EME(), true, false,
         "Le niveau indiqué n'est pas un niveau du primaire"},
        {"orientation", Autre, n.NumeroNiveau3EME(), false, true, "non implémenté : Supprimer"},
        {"méta-matière", Classe, n.NumeroNiveau3EME(), false, false,
         "non implémenté : Recalculer (méta-matières du professeur)"},
        {"niveau absent", Autre, 99999, false, false, nullptr},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.orientation) {
            // The pupil belongs to the class for the whole year, so his orientation is among the
            // rows the change of level has to deal with. It is added just for its own case; before
            // it, the primary refusal must come without it.
            Appartenir(eleve, G::Classe, c.classe, Base->ParametresAnnee->GetPremiereDate(),
                       Base->ParametresAnnee->GetDerniereDate());
            TypeOrientationEleve o = Base->XiOrientationEleve->Defaut();
            o.NumeroEleve = eleve;
            Base->XiOrientationEleve->Creer(o);
        }
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        // The group cascade is asked for in each case, and the last argument is the teacher the
        // primary services would be made for. He plays no part as long as the primary flag is
        // false.
        const QString message =
            MessageDe([&] { Classes->ModifierNiveau(c.classe, c.niveau, true, c.primaire, 7); });
        EXPECT_NE(message, u"aucune erreur"_s);
        // The case of the missing level gives no text, so any refusal will do there. For the
        // others only the beginning is compared, because the messages may go on after it.
        if (c.message) {
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
    }
    // With a primary level the primary services are made for the class.
    Base->XiOrientationEleve->Supprimer(Base->XiOrientationEleve->OrientationsDeEleve(eleve));
    Classes->ModifierNiveau(Autre, n.NumeroNiveauCP(), false, true, 7);
    EXPECT_TRUE(Services->Appels.contains(u"primaire %1 par 7"_s.arg(Autre)));
}

// A change of notation genre carries each pupil's service links to the periods of the new genre
// (moved, added for the periods the old one stood for, deleted where none stands) and has the
// class's groups recompute their genre; the same genre moves nothing.
TEST_F(TEssaiServiceClasse, GenreNotationEtLiensDesEleves) {
    using P = TypePeriodeNotationOfficielle;
    using GN = TypeGenreNotation;
    const TXiPeriodeNotation &periodes = *Base->XiPeriodeNotation;
    const uint32_t service = Service(Maths, Professeur(u"GENRE"_s), Autre, 0);
    // Finds the link between the service and a period, or makes it. The loop below has already
    // made the six that are needed, so inside the cases it returns the existing one and does not
    // add a second link for the same pair.
    const auto lienDe = [&](P APeriode) {
        const uint32_t periode = periodes.GetPeriodeOfficielle(APeriode);
        if (const uint32_t l = Base->XiRelationPeriodeNotationService->RelationDePeriodeEtService(
                periode, service))
            return l;
        TypeRelationPeriodeNotationService r = Base->XiRelationPeriodeNotationService->Defaut();
        r.NumeroService = service;
        r.NumeroPeriodeNotation = periode;
        return Base->XiRelationPeriodeNotationService->Creer(r);
    };
    // Links for both genres and for the year are there from the start. A pupil's link is moved to
    // the link of another period, so the service must have one for each possible destination.
    for (const P p : {PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PremierSemestre,
                      SecondSemestre, PeriodeContinue})
        lienDe(p);
    const uint32_t groupe =
        NouveauGroupe(u"GENRE"_s, {Partie(Autre, Partition(Autre, GAPAucun, u"G"_s), u"G1"_s)});
    // A pupil's link leads to a link between a service and a period, and that one to the period,
    // which is then turned back into its official name. The list is sorted since an added link may
    // come in any order.
    const auto periodesDe = [&](uint32_t AEleve) {
        QList<P> r;
        for (const uint32_t l : Base->XiRelationEleveService->RelationsDEleve(AEleve))
            r.append(periodes.PeriodeOfficielleDe(
                Base->XiRelationPeriodeNotationService
                    ->GetExistant(Base->XiRelationEleveService->GetExistant(l)
                                      .NumeroRelationPeriodeNotationService)
                    .NumeroPeriodeNotation));
        std::sort(r.begin(), r.end());
        return r;
    };
    // Each period of the new genre looks for the old one that stands for it. Going to trimesters,
    // the second and third both come from the second semester, so one link becomes two. Going to
    // semesters, the first trimester feeds the first semester and nothing is taken from the third,
    // so its link is deleted. The year is spread over the periods of the new genre, and for an
    // annual genre the first semester carries over but the second trimester does not.
    const struct {
        const char *nom;
        GN de, vers;
        P periode;
        QList<P> apres;
    } cas[] = {
        {"S2 vers trimestres",
         GN::Semestrielle,
         GN::Trimestrielle,
         SecondSemestre,
         {SecondTrimestre, TroisiemeTrimestre}},
        {"année vers trimestres",
         GN::Semestrielle,
         GN::Trimestrielle,
         PeriodeContinue,
         {PremierTrimestre, SecondTrimestre, TroisiemeTrimestre}},
        {"T3 vers semestres", GN::Trimestrielle, GN::Semestrielle, TroisiemeTrimestre, {}},
        {"T1 vers semestres",
         GN::Trimestrielle,
         GN::Semestrielle,
         PremierTrimestre,
         {PremierSemestre}},
        {"année vers semestres",
         GN::Trimestrielle,
         GN::Semestrielle,
         PeriodeContinue,
         {PremierSemestre, SecondSemestre}},
        {"S1 vers l'année", GN::Semestrielle, GN::Annuelle, PremierSemestre, {PeriodeContinue}},
        {"T2 vers l'année", GN::Trimestrielle, GN::Annuelle, SecondTrimestre, {}},
        {"T2 reste", GN::Trimestrielle, GN::Trimestrielle, SecondTrimestre, {SecondTrimestre}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Changer(*Base->XiClasse, Autre, [&](TypeClasse &C) { C.GenreNotation = c.de; });
        const uint32_t eleve = Base->CreerEleve(QString::fromUtf8(c.nom));
        Appartenir(eleve, G::Classe, Autre, Base->ParametresAnnee->GetPremiereDate(),
                   Base->ParametresAnnee->GetDerniereDate());
        TypeRelationEleveService l = Base->XiRelationEleveService->Defaut();
        l.NumeroEleve = eleve;
        l.NumeroRelationPeriodeNotationService = lienDe(c.periode);
        Base->XiRelationEleveService->Creer(l);
        // The groups' records are emptied so that the "genre" line expected below comes from this
        // case's change, and so that the case without a change can expect none.
        Groupes->Appels.clear();
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        Classes->ModifierGenreNotation(Autre, c.vers);
        EXPECT_EQ(Ligne(Autre).GenreNotation, c.vers);
        EXPECT_EQ(periodesDe(eleve), c.apres);
        if (c.de == c.vers) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
            EXPECT_TRUE(Groupes->Appels.isEmpty());
        } else {
            EXPECT_TRUE(Groupes->Appels.contains(u"genre %1"_s.arg(groupe)));
        }
        // The pupil leaves the class at the end of his case. Otherwise he would be carried along
        // by the following changes of genre and the next pupil would not be alone.
        Base->XiRelationRessourceEleve->Supprimer(
            Base->XiRelationRessourceEleve->RelationsDEleveDeGenre(G::Classe, eleve));
    }
}

// A move that fails takes the genre back with every move made before it: the orientation
// stand-in refuses after the pupil's link was moved, and a record whose owning service is not
// there refuses the change.
TEST_F(TEssaiServiceClasse, GenreNotationRefuseToutEstAnnule) {
    using GN = TypeGenreNotation;
    const TXiPeriodeNotation &periodes = *Base->XiPeriodeNotation;
    const uint32_t service = Service(Maths, Professeur(u"GENRE"_s), Autre, 0);
    const auto lienDe = [&](TypePeriodeNotationOfficielle APeriode) {
        TypeRelationPeriodeNotationService r = Base->XiRelationPeriodeNotationService->Defaut();
        r.NumeroService = service;
        r.NumeroPeriodeNotation = periodes.GetPeriodeOfficielle(APeriode);
        return Base->XiRelationPeriodeNotationService->Creer(r);
    };
    // Kept because the pupil is linked to it. The links for the year and for the first semester
    // exist so that his own link can really be moved in both cases, before the step that refuses:
    // the rollback then has something to undo.
    const uint32_t t1 = lienDe(PremierTrimestre);
    lienDe(PeriodeContinue);
    lienDe(PremierSemestre);
    Changer(*Base->XiClasse, Autre, [](TypeClasse &C) { C.GenreNotation = GN::Trimestrielle; });
    const uint32_t eleve = Base->CreerEleve(u"REFUS"_s);
    Appartenir(eleve, G::Classe, Autre, Base->ParametresAnnee->GetPremiereDate(),
               Base->ParametresAnnee->GetDerniereDate());
    TypeRelationEleveService l = Base->XiRelationEleveService->Defaut();
    l.NumeroEleve = eleve;
    l.NumeroRelationPeriodeNotationService = t1;
    Base->XiRelationEleveService->Creer(l);
    TypeOrientationEleve o = Base->XiOrientationEleve->Defaut();
    o.NumeroEleve = eleve;
    o.GenreOrientation = CO_AvisConseil;
    Base->XiOrientationEleve->Creer(o);
    TypeAppreciation a = Base->XiAppreciation->Defaut();
    a.NumeroEleve = eleve;
    a.NumeroClasse = Autre;
    a.NumeroService = service;
    // The second trimester stays under the year and becomes the second semester.
    a.NumeroPeriodeNotation = periodes.GetPeriodeOfficielle(SecondTrimestre);
    Base->XiAppreciation->Creer(a);
    // The first case is stopped by the orientation. The appreciation does not interfere, since the
    // second trimester has no place in the year. In the second case it has to move to the second
    // semester, and no appreciation service is registered in this test.
    const struct {
        const char *nom;
        GN vers;
        const char *message;
    } cas[] = {
        {"orientation", GN::Annuelle, "non implémenté : Supprimer sur la ligne"},
        {"appréciation", GN::Semestrielle, "non implémenté : déplacement des appréciations"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const QString message = MessageDe([&] { Classes->ModifierGenreNotation(Autre, c.vers); });
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
    }
    // An evaluation moves only through its service, which checks its closed periods.
    TypeEvaluation e = Base->XiEvaluation->Defaut();
    e.GenreIndividu = GIA_Professeur;
    e.NumeroIndividu = Base->XiService->GetExistant(service).NumeroProfesseur;
    e.NumeroService = service;
    e.NumeroPeriodeNotation = periodes.GetPeriodeOfficielle(PremierTrimestre);
    Base->XiEvaluation->Creer(e);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // The appreciation of the second case is still in the base, yet the message is the one about
    // evaluations: evaluations are dealt with before appreciations. The snapshot is taken after
    // the evaluation is created, so the difference concerns the refused change alone.
    EXPECT_EQ(MessageDe([&] { Classes->ModifierGenreNotation(Autre, GN::Semestrielle); }),
              u"non implémenté : déplacement des évaluations vers les périodes du nouveau genre"_s);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
}

// The services a genre change moves evaluations, appreciations and homework links through: each
// writes what it is given on its table and records the call; Refuser makes the appreciations'
// refuse.
TAV_FAUX_SERVICE(TBaseEvaluationsGenre, IServiceEvaluation)
class TFauxEvaluationsGenre : public TBaseEvaluationsGenre {
    TAV_CLASSE(TFauxEvaluationsGenre, TBaseEvaluationsGenre)
public:
    using TBaseEvaluationsGenre::TBaseEvaluationsGenre;
    // Changes the period and nothing else, without leaving a line in Appels; the test reads the
    // evaluation back from its table.
    void ModifierPeriodeNotation(uint32_t AEvaluation, uint32_t APeriode) override {
        TypeEvaluation r = BaseViVur()->XiEvaluation->GetExistant(AEvaluation);
        r.NumeroPeriodeNotation = APeriode;
        BaseViVur()->XiEvaluation->Modifier(AEvaluation, r);
    }
};
TAV_FAUX_SERVICE(TBaseAppreciationsGenre, IServiceAppreciation)
class TFauxAppreciationsGenre : public TBaseAppreciationsGenre {
    TAV_CLASSE(TFauxAppreciationsGenre, TBaseAppreciationsGenre)
public:
    using TBaseAppreciationsGenre::TBaseAppreciationsGenre;
    // Off by default, and not reset by anything here: once a test has set it, each later Modifier
    // on this fake throws until the test clears it.
    bool Refuser = false;
    void Modifier(uint32_t AAppreciation, TypeAppreciation &AAppreciationLue) override {
        // Thrown before the table is touched, so this fake leaves nothing of its own behind. What
        // has to be undone are the moves made earlier in the cascade.
        if (Refuser) throw EOperationNonApplicable(u"appréciation refusée"_s);
        BaseViVur()->XiAppreciation->Modifier(AAppreciation, AAppreciationLue);
    }
    // Records how many rows were asked for and whether the deletion was forced, not which ones:
    // one row deleted by force gives "supprimer 1 1". The rows do go from the table, so the key is
    // free for the row that arrives.
    void Supprimer(std::span<const uint32_t> AAppreciations, bool AForcer) override {
        Appels.append(u"supprimer %1 %2"_s.arg(AAppreciations.size()).arg(AForcer));
        BaseViVur()->XiAppreciation->Supprimer(
            TCardinalDynArray(AAppreciations.begin(), AAppreciations.end()));
    }
};
TAV_FAUX_SERVICE(TBaseDevoirsGenre, IServiceRelationDevoirService)
class TFauxDevoirsGenre : public TBaseDevoirsGenre {
    TAV_CLASSE(TFauxDevoirsGenre, TBaseDevoirsGenre)
public:
    using TBaseDevoirsGenre::TBaseDevoirsGenre;
    // The call is recorded and the link row itself is left as it was, so a test that uses this
    // fake has to look at Appels and not at the period stored on the link.
    void ModifierPeriodePrincipale(uint32_t ALien, uint32_t APeriode) override {
        Appels.append(u"principale %1 %2"_s.arg(ALien).arg(APeriode));
    }
};
TAV_FAUX_SERVICE(TBaseDevoirsGenreVuz, IServiceRelationDevoirServiceVuz)
class TFauxDevoirsGenreVuz : public TBaseDevoirsGenreVuz {
    TAV_CLASSE(TFauxDevoirsGenreVuz, TBaseDevoirsGenreVuz)
public:
    using TBaseDevoirsGenreVuz::TBaseDevoirsGenreVuz;
    void ModifierPeriodeSecondaire(uint32_t ALien, uint32_t APeriode) override {
        Appels.append(u"secondaire %1 %2"_s.arg(ALien).arg(APeriode));
    }
};

// From semesters to trimesters, each kind of row of the second semester takes its period of
// the new genre: the homework link the trimester of its date, the evaluation the first
// trimester it may lie in, the others the second trimester, a row of the same key already there
// giving way. Without their services the homework links, mastery levels and competence-report
// appreciations are written on their tables; a refusal of a later move takes every move back.
TEST_F(TEssaiServiceClasse, GenreNotationDeplaceChaqueSorteDeLigne) {
    using P = TypePeriodeNotationOfficielle;
    using GN = TypeGenreNotation;
    const TXiPeriodeNotation &periodes = *Base->XiPeriodeNotation;
    const auto periode = [&](P APeriode) { return periodes.GetPeriodeOfficielle(APeriode); };
    const uint32_t service = Service(Maths, Professeur(u"LIGNES"_s), Autre, 0);
    for (const P p : {PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PremierSemestre,
                      SecondSemestre, PeriodeContinue}) {
        TypeRelationPeriodeNotationService r = Base->XiRelationPeriodeNotationService->Defaut();
        r.NumeroService = service;
        r.NumeroPeriodeNotation = periode(p);
        Base->XiRelationPeriodeNotationService->Creer(r);
    }
    const uint32_t eleve = Base->CreerEleve(u"LIGNES"_s);
    Appartenir(eleve, G::Classe, Autre, Base->ParametresAnnee->GetPremiereDate(),
               Base->ParametresAnnee->GetDerniereDate());
    // The appreciation and evaluation services are registered now, and the two for homework links
    // only near the end of the test. Until then the links are written on their table, so both
    // paths are covered by one test.
    const TPtr<TFauxAppreciationsGenre> appreciations =
        Creer<TFauxAppreciationsGenre>(&Liste, Base.get());
    Creer<TFauxEvaluationsGenre>(&Liste, Base.get());
    // Trimesters of three months; the homework is of the second one.
    const TDateTime rentree = Base->ParametresAnnee->GetPremiereDate();
    // The first term ends 90 days after the start of the year and the second at 180, so day 135
    // lies in the middle of the second.
    Base->ParametresAnnee->SetDateFinPeriodeNotation(PremierTrimestre, rentree + 90);
    Base->ParametresAnnee->SetDateFinPeriodeNotation(SecondTrimestre, rentree + 180);
    const TDateTime dansT2 = rentree + 135;

    TXrEverer &devoirs = *Base->XrEverer;
    TXiRelationDevoirService &liensDevoirs = *Base->XiRelationDevoirService;
    TXiEvaluation &evaluations = *Base->XiEvaluation;
    TXiAppreciation &apps = *Base->XiAppreciation;
    TXiNiveauMaitriseEleveService &niveaux = *Base->XiNiveauMaitriseEleveService;
    TXiAppreciationBulletinCompetence &competences = *Base->XiAppreciationBulletinCompetence;
    // The homework is dated in the second trimester whatever period the link is given. A link of
    // the second semester must then end in the second trimester because of this date.
    const auto lienDevoir = [&](uint32_t APeriode) {
        TypeDevoir d = devoirs.Defaut();
        d.NumeroService = service;
        d.DateDevoir = dansT2;
        TypeRelationDevoirService l = liensDevoirs.Defaut();
        l.NumeroDevoir = devoirs.Creer(d);
        l.NumeroService = service;
        l.NumeroPeriodeNotationPrincipale = APeriode;
        return liensDevoirs.Creer(l);
    };
    const auto evaluation = [&](uint32_t APeriode) {
        TypeEvaluation e = evaluations.Defaut();
        e.GenreIndividu = GIA_Professeur;
        e.NumeroIndividu = Base->XiService->GetExistant(service).NumeroProfesseur;
        e.NumeroService = service;
        e.NumeroPeriodeNotation = APeriode;
        return evaluations.Creer(e);
    };
    const auto appreciation = [&](uint32_t APeriode) {
        TypeAppreciation a = apps.Defaut();
        a.NumeroEleve = eleve;
        a.NumeroClasse = Autre;
        a.NumeroService = service;
        a.NumeroPeriodeNotation = APeriode;
        a.Rang = 1;
        a.Intitule = u"Bien"_s;
        return apps.Creer(a);
    };
    const auto niveau = [&](uint32_t APeriode) {
        TypeNiveauMaitriseEleveService n = niveaux.Defaut();
        n.NumeroEleve = eleve;
        n.NumeroPeriodeNotation = APeriode;
        n.NumeroService = service;
        n.GenreElementEvalue = TGEEV_Service;
        n.NumeroElementEvalue = service;
        return niveaux.Creer(n);
    };
    const auto competence = [&](uint32_t APeriode) {
        TypeAppreciationBulletinCompetence a = competences.Defaut();
        a.NumeroEleve = eleve;
        a.NumeroClasse = Autre;
        a.NumeroPeriodeNotation = APeriode;
        a.NumeroService = service;
        a.Appreciation = u"Acquis"_s;
        return competences.Creer(a);
    };
    // One row per kind of record: its table, how to create it for a period, how to read its period
    // back and where it must end. The flag asks for a second record of the same key already
    // sitting in the second trimester, so that the one arriving finds its place taken.
    const struct {
        const char *nom;
        TXiClientServeur_ &table;
        std::function<uint32_t(uint32_t)> creer;
        std::function<uint32_t(uint32_t)> periodeDe;
        P attendue;
        bool dejaLa; // a row of the same key in the second trimester
    } cas[] = {
        {"lien de devoir", liensDevoirs, lienDevoir,
         [&](uint32_t L) { return liensDevoirs.GetExistant(L).NumeroPeriodeNotationPrincipale; },
         SecondTrimestre, false},
        {"évaluation", evaluations, evaluation,
         [&](uint32_t L) { return evaluations.GetExistant(L).NumeroPeriodeNotation; },
         PremierTrimestre, false},
        {"appréciation", apps, appreciation,
         [&](uint32_t L) { return apps.GetExistant(L).NumeroPeriodeNotation; }, SecondTrimestre,
         true},
        {"niveau de maîtrise", niveaux, niveau,
         [&](uint32_t L) { return niveaux.GetExistant(L).NumeroPeriodeNotation; }, SecondTrimestre,
         true},
        {"appréciation du bulletin de compétences", competences, competence,
         [&](uint32_t L) { return competences.GetExistant(L).NumeroPeriodeNotation; },
         SecondTrimestre, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // The previous case left the class on trimesters. Without going back to semesters the next
        // change would be to the same genre and move nothing.
        Changer(*Base->XiClasse, Autre, [](TypeClasse &C) { C.GenreNotation = GN::Semestrielle; });
        const uint32_t ligne = c.creer(periode(SecondSemestre));
        const uint32_t doublon = c.dejaLa ? c.creer(periode(SecondTrimestre)) : 0;
        Classes->ModifierGenreNotation(Autre, GN::Trimestrielle);
        EXPECT_EQ(c.periodeDe(ligne), periode(c.attendue));
        // The record that was already in the second trimester is the one deleted, and the one
        // coming from the semester is kept. Its own number is checked just above, so a copy made
        // under a new number would not pass.
        if (doublon != 0) {
            EXPECT_FALSE(c.table.Existe(doublon));
        }
        // The record is removed so that the next kind is tested alone, and so that creating every
        // kind again further down meets no row of the same key.
        c.table.Supprimer({ligne});
    }
    // The appreciation standing in the way went through its service, forced.
    EXPECT_EQ(appreciations->Appels, QStringList{u"supprimer 1 1"_s});

    // Every kind at once, the appreciation's service refusing last: nothing has moved.
    Changer(*Base->XiClasse, Autre, [](TypeClasse &C) { C.GenreNotation = GN::Semestrielle; });
    // One record of each kind in the second semester, this time together. The refusal comes from
    // the appreciation, and the snapshot then shows whether the homework links, evaluations and
    // others moved before it have gone back.
    for (const auto &c : cas) c.creer(periode(SecondSemestre));
    appreciations->Refuser = true;
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_EQ(MessageDe([&] { Classes->ModifierGenreNotation(Autre, GN::Trimestrielle); }),
              u"appréciation refusée"_s);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);

    // With the link service, a homework link's periods go through it, the second one too.
    const TPtr<TFauxDevoirsGenre> principale = Creer<TFauxDevoirsGenre>(&Liste, Base.get());
    const TPtr<TFauxDevoirsGenreVuz> secondaire = Creer<TFauxDevoirsGenreVuz>(&Liste, Base.get());
    // The appreciation service is still set to refuse, so the pupil's appreciations have to go for
    // the last change of genre to get through.
    apps.Supprimer(apps.AppreciationsDEleve(eleve));
    const uint32_t lien = liensDevoirs.RelationsDeService(service).first();
    // The second period of the link is set to the first semester, unlike its main one, which is
    // the second. Both are expected in the second trimester, because the date of the homework
    // decides and not the period the link had before.
    Changer(liensDevoirs, lien, [&](TypeRelationDevoirService &R) {
        R.NumeroPeriodeNotationSecondaire = periode(PremierSemestre);
    });
    Classes->ModifierGenreNotation(Autre, GN::Trimestrielle);
    EXPECT_EQ(principale->Appels,
              QStringList{u"principale %1 %2"_s.arg(lien).arg(periode(SecondTrimestre))});
    EXPECT_EQ(secondaire->Appels,
              QStringList{u"secondaire %1 %2"_s.arg(lien).arg(periode(SecondTrimestre))});
}

// The array form changes each class, then makes the primary services once for all of them; a
// secondary level with primary services asked takes every change back under AnnulerSiErreur.
TEST_F(TEssaiServiceClasse, ChangementDeNiveauEnTableau) {
    const TXiNiveau &n = *Base->XiNiveau;
    const uint32_t deux[] = {Classe, Autre};
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_EQ(MessageDe([&] {
                  // A third-year level cannot take primary services. The array is refused with the
                  // same message as a single class, and neither class keeps the new level.
                  Classes->ModifierNiveauTableau(deux, n.NumeroNiveau3EME(), false, true, 7,
                                                 OOT_AnnulerSiErreur);
              }),
              u"Le niveau indiqué n'est pas un niveau du primaire"_s);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
    Classes->ModifierNiveauTableau(deux, n.NumeroNiveauCP(), false, true, 7, OOT_AnnulerSiErreur);
    EXPECT_EQ(Ligne(Classe).NumeroNiveau, n.NumeroNiveauCP());
    EXPECT_EQ(Ligne(Autre).NumeroNiveau, n.NumeroNiveauCP());
    // The fake records the first class of the array it is given. One line for Classe and none for
    // Autre therefore means a single call for both; one call per class would have left two lines.
    EXPECT_EQ(Services->Appels.filter(u"primaire"_s),
              QStringList{u"primaire %1 par 7"_s.arg(Classe)});
}

// The classes of a level work on the referentials of its stages: linked once each, the default
// class and a class without a level left alone.
TEST_F(TEssaiServiceClasse, CompetencesParDefautDuNiveau) {
    // The default competences come through a chain: the level is linked to a stage, the stage
    // holds a referential, and the class is linked to that referential within the stage. The test
    // builds one stage with one referential for the fourth year, so a class of that level is
    // expected to get exactly one link.
    const uint32_t quatrieme = Base->XiNiveau->NumeroNiveau4EME();
    TypePalier palier;
    Base->XiPalier->ValeursParDefautDe(palier);
    palier.Libelle = u"Cycle d'essai"_s;
    palier.Ordre = 94; // unique, beyond the predefined stages
    const uint32_t cycle = Base->XiPalier->Creer(palier);
    TypePilierDeCompetence pilier;
    Base->XiPilierDeCompetence->ValeursParDefautDe(pilier);
    pilier.Code = pilier.Libelle = u"ESSAI"_s;
    pilier.Ordre = 93;
    const uint32_t d3 = Base->XiPilierDeCompetence->Creer(pilier);
    TypeRelationPalierPilierDeCompetence place;
    Base->XiRelationPalierPilierDeCompetence->ValeursParDefautDe(place);
    place.NumeroPalier = cycle;
    place.GenreReferentiel = GR_PilierDeCompetence;
    place.NumeroReferentiel = d3;
    place.OrdreDansPalier = 1;
    Base->XiRelationPalierPilierDeCompetence->Creer(place);
    Base->XiRelationNiveauPalier->Creer(TypeRelationNiveauPalier{0, quatrieme, cycle});

    const uint32_t sansNiveau = Base->CreerClasse(u"SANS"_s);
    Changer(*Base->XiClasse, sansNiveau, [](TypeClasse &C) { C.NumeroNiveau = 0; });
    for (const uint32_t c : {Classe, Autre, Defaut})
        Changer(*Base->XiClasse, c, [&](TypeClasse &C) { C.NumeroNiveau = quatrieme; });
    const TXiRelationClassePilierDeCompetence &liens = *Base->XiRelationClassePilierDeCompetence;
    // Autre already has the link that the call would make. Its count must stay at 1, which shows
    // that existing links are looked for before one is added.
    TypeRelationClassePilierDeCompetence deja = liens.Defaut();
    deja.NumeroClasse = Autre;
    deja.GenreReferentiel = GR_PilierDeCompetence;
    deja.NumeroReferentiel = d3;
    deja.NumeroPalier = cycle;
    Base->XiRelationClassePilierDeCompetence->Creer(deja);

    // The default class has the fourth-year level like the first two, so its 0 links come from
    // being the default class. The last class has no level and nothing to look up.
    const uint32_t classes[] = {Classe, Autre, Defaut, sansNiveau};
    Classes->AffecterCompetencesParDefaut(classes);
    const struct {
        uint32_t classe;
        qsizetype liens;
    } attendus[] = {{Classe, 1}, {Autre, 1}, {Defaut, 0}, {sansNiveau, 0}};
    for (const auto &a : attendus) {
        SCOPED_TRACE(a.classe);
        EXPECT_EQ(liens.RelationsDeClasse(a.classe).size(), a.liens);
    }
    EXPECT_NE(liens.RelationDeClasse(Classe, GR_PilierDeCompetence, d3, cycle), 0u);
}

// The templates follow the level's cycle: the notes template on every marking-period link, then
// the competence template (the second cycle takes the fourth's). Other levels and classes
// without a level are left. Without its competence template a class is refused and keeps its
// links as they were.
TEST_F(TEssaiServiceClasse, MaquettesPourLeNiveau) {
    // Registered in this test alone: the change of template on the marking-period links goes
    // through this service, which writes it on the table where the test reads it.
    Creer<TFauxBulletinsDesPeriodes>(&Liste, Base.get());
    const auto maquette = [&](TypeOrigineCreationBulletin AOrigine,
                              TypeGenreMaquetteBulletin AGenre) {
        TypeBulletin b = Base->XiBulletin->Defaut();
        b.GenreMaquette = AGenre;
        b.OrigineCreation = AOrigine;
        b.Nom = u"Maquette %1"_s.arg(int(AOrigine));
        return Base->XiBulletin->Creer(b);
    };
    // Looks for the level by its origin and creates it only if the base lacks it, so the test does
    // not depend on which levels the base starts with and makes no second level of the same
    // origin.
    const auto niveau = [&](TypeOrigineCreationNiveau AOrigine) {
        if (const uint32_t n = Base->XiNiveau->NumeroNiveauDOrigine(AOrigine)) return n;
        TypeNiveau r = Base->XiNiveau->Defaut();
        r.OrigineCreation = AOrigine;
        r.Libelle = u"Niveau %1"_s.arg(int(AOrigine));
        return Base->XiNiveau->Creer(r);
    };
    int32_t rang = 0;
    // The class is made straight on the base and not through the service, so its period links have
    // to be added by hand. Two are made, which is why two template numbers are expected for each
    // class. The running number keeps the class names distinct.
    const auto classe = [&](uint32_t ANiveau) {
        const uint32_t k = Base->CreerClasse(u"M%1"_s.arg(++rang));
        TypeClasse c = Ligne(k);
        c.NumeroNiveau = ANiveau;
        Base->XiClasse->Modifier(k, c);
        for (const uint32_t p : {Periode1, Periode2}) {
            TypeRelationPeriodeNotationClasse r = Base->XiRelationPeriodeNotationClasse->Defaut();
            r.NumeroClasse = k;
            r.NumeroPeriodeNotation = p;
            Base->XiRelationPeriodeNotationClasse->Creer(r);
        }
        return k;
    };
    const auto bulletins = [&](uint32_t AClasse) {
        QList<uint32_t> b;
        for (const uint32_t l : Base->XiRelationPeriodeNotationClasse->RelationsDeLaClasse(AClasse))
            b.append(Base->XiRelationPeriodeNotationClasse->GetExistant(l).NumeroBulletin);
        return b;
    };

    // This part has to come before the competence templates are created. The notes template of the
    // third cycle exists, so the links could be written, but its competence template is missing:
    // the class is reported as an error and its links show the templates they had.
    const uint32_t n3 = maquette(OCB_Exemple_3emeCycle, tGMB_Notes);
    const uint32_t sixieme = classe(niveau(OCN_Pre_6EME));
    const QList<uint32_t> avant = bulletins(sixieme);
    const uint32_t une[] = {sixieme};
    const TPtr<IResultat> refus =
        Classes->AffecterMaquettePourLeNiveau(une, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(refus);
    EXPECT_TRUE(refus->EstErreur());
    EXPECT_EQ(bulletins(sixieme), avant);

    const uint32_t c3 = maquette(OCB_Exemple_3emeCycle_Competence, tGMB_Competences);
    const uint32_t n4 = maquette(OCB_Exemple_4emeCycle, tGMB_Notes);
    const uint32_t c4 = maquette(OCB_Exemple_4emeCycle_Competence, tGMB_Competences);
    const uint32_t n2 = maquette(OCB_Exemple_2emeCycle, tGMB_Notes);
    // Its number is not kept because it must not be chosen. It is created to show that the CP
    // takes the fourth cycle's competence template even when one exists for the second.
    maquette(OCB_Exemple_2emeCycle_Competence, tGMB_Competences);
    // A 0 means that the class must keep what it had. The sixth year and the CM2 share the third
    // cycle's pair, the fourth year has its own, and the CP combines the second cycle's notes
    // template with the fourth cycle's competence one. The second year belongs to none of these
    // cycles and is left alone, as is a class without a level.
    const struct {
        const char *nom;
        uint32_t niveau, notes, competence;
    } cas[] = {
        {"6e", niveau(OCN_Pre_6EME), n3, c3}, {"CM2", niveau(OCN_Pre_CM2), n3, c3},
        {"4e", niveau(OCN_Pre_4EME), n4, c4}, {"CP", niveau(OCN_Pre_CP), n2, c4},
        {"2nde", niveau(OCN_Pre_2ND), 0, 0},  {"sans niveau", 0, 0, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t k = classe(c.niveau);
        // The values before the call are read for each class, since they are the expected ones
        // when the case has a 0 in its place.
        const QList<uint32_t> initiaux = bulletins(k);
        const uint32_t competenceInitiale = Ligne(k).NumeroMaquetteBulletinCompetence;
        const uint32_t tableau[] = {k};
        // The value tested is the result pointer: under this option success gives a null one, also
        // for the classes that are left as they were.
        EXPECT_FALSE(Classes->AffecterMaquettePourLeNiveau(tableau, OOT_AnnulerSiErreur));
        EXPECT_EQ(bulletins(k), (c.notes ? QList<uint32_t>{c.notes, c.notes} : initiaux));
        EXPECT_EQ(Ligne(k).NumeroMaquetteBulletinCompetence,
                  c.competence ? c.competence : competenceInitiale);
    }
}

} // namespace
