#include "services/contrats/ServicesNotationEleve.h"
#include "services/eleves/ServiceGestionRessourcesDeleve.h"
#include "services/eleves/ServiceRelationRessourceEleveVuz.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxServicesCours.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/classes/Eleve.h"
#include "school/requetes/RequetesCompetenceEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/types/Note.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

using G = TypeGenreRessource;
using O = TypeOptionsChangementRessourcesDEleve;

// The mark and evaluation deletions, straight on the tables.
class TFauxNotation : public TServiceDizudo,
                      public IServiceNoteDEleve,
                      public IServiceRelationEvaluationEleve {
    TAV_INTERFACES(TFauxNotation, TServiceDizudo, IServiceNoteDEleve,
                   IServiceRelationEvaluationEleve)
    TAV_CLASSE(TFauxNotation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    void Supprimer(std::span<const uint32_t> ANotes, bool, bool) override {
        BaseViVur()->XiNoteDEleve->Supprimer(TCardinalDynArray(ANotes.begin(), ANotes.end()));
    }
    void Supprimer(uint32_t AEvaluation, bool) override {
        BaseViVur()->XiRelationEvaluationEleve->Supprimer({AEvaluation});
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceNoteDEleve::IID));
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationEvaluationEleve::IID));
    }
};

// Records the carrying of competences: pupil, new class, old class.
class TFauxCompetences : public TServiceDizudo, public IServiceRelationElevePilierDeCompetence {
    TAV_INTERFACES(TFauxCompetences, TServiceDizudo, IServiceRelationElevePilierDeCompetence)
    TAV_CLASSE(TFauxCompetences, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    QStringList Appels;
    void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(uint32_t AEleve,
                                                                 uint32_t ANouvelle,
                                                                 uint32_t AAncienne) override {
        Appels.append(u"%1 %2<-%3"_s.arg(AEleve).arg(ANouvelle).arg(AAncienne));
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationElevePilierDeCompetence::IID));
    }
};

// One class row: the class (0 for none in the expectations) and its days.
struct TLigneClasse {
    uint32_t Classe;
    TDateTime Debut, Fin;
    friend bool operator==(const TLigneClasse &, const TLigneClasse &) = default;
};

struct TEssaiAppartenances : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceGestionRessourcesDeleve> Membres;
    TPtr<TFauxSubstitut> Substitut;
    TPtr<TFauxCompetences> Competences;
    uint32_t Troisieme = 0;

    TEssaiAppartenances() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceRelationRessourceEleveVuz>(&Liste, Base.get());
        Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
        Creer<TFauxNotation>(&Liste, Base.get());
        Competences = Creer<TFauxCompetences>(&Liste, Base.get());
        Substitut = Creer<TFauxSubstitut>(&Liste, Base.get());
        Membres = Creer<TServiceGestionRessourcesDeleve>(&Liste, Base.get());
        Troisieme = Base->CreerClasse(u"3C"_s);
    }
    ~TEssaiAppartenances() override {
        Membres.reset();
        Substitut.reset();
        Competences.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // A day of the school year: September to December 2021, January to August 2022.
    static TDateTime J(int AJour, int AMois) {
        return TMethodesCalendrier::EncoderDate(AMois >= 8 ? 2021 : 2022, AMois, AJour);
    }
    uint32_t Eleve(const QString &ANom, TDateTime AEntree = 0.0, TDateTime ASortie = 0.0) {
        const uint32_t e = Base->CreerEleve(ANom);
        TypeEleve r = Base->XiEleve->GetExistant(e);
        r.DateEntreeEtablissement = AEntree;
        r.DateSortieEtablissement = ASortie;
        Base->XiEleve->Modifier(e, r);
        return e;
    }
    QList<TLigneClasse> Lignes(uint32_t AEleve, TypeGenreRessource AGenre = G::Classe) const {
        QList<TLigneClasse> r;
        for (const uint32_t l :
             Base->XiRelationRessourceEleve->RelationsDEleveDeGenre(AGenre, AEleve)) {
            const TypeRelationRessourceEleve &ligne =
                Base->XiRelationRessourceEleve->GetExistant(l);
            r.append({ligne.NumeroRessource, ligne.DateDebut, ligne.DateFin});
        }
        std::sort(r.begin(), r.end(),
                  [](const TLigneClasse &A, const TLigneClasse &B) { return A.Debut < B.Debut; });
        return r;
    }
    // Runs AOperation, answering the message it raised (empty when none).
    template <class F> static QString Message(F AOperation) {
        try {
            AOperation();
        } catch (const EExceptionSerialisable &e) {
            return e.Message();
        }
        return {};
    }
};

::testing::AssertionResult Egales(const QList<TLigneClasse> &AObtenues,
                                  const QList<TLigneClasse> &AAttendues) {
    if (AObtenues == AAttendues) return ::testing::AssertionSuccess();
    QStringList o;
    for (const TLigneClasse &l : AObtenues)
        o.append(u"%1:%2-%3"_s.arg(l.Classe).arg(l.Debut).arg(l.Fin));
    return ::testing::AssertionFailure() << o.join(u' ').toStdString();
}

} // namespace

// The dated class change over a table of starting rows: cuts, tails, merges of the new class,
// removals, the clamping to the pupil's presence and the refusals that leave the rows as they
// were.
TEST_F(TEssaiAppartenances, ChangementDeClasseEntreLesDates) {
    const uint32_t C1 = Classe, C2 = Autre, C3 = Troisieme;
    struct Cas {
        const char *nom;
        TDateTime entree, sortie;
        QList<TLigneClasse> avant;
        uint32_t classe;
        TDateTime d1, d2;
        O options;
        QList<TLigneClasse> apres; // ignored when refused
        TIntervalDatetimeDynArray periodes;
        const char *refus;
    };
    const TDateTime fin = DateInfinie;
    const Cas cas[] = {
        {"entre deux classes",
         0,
         0,
         {{C1, J(1, 9), J(31, 12)}, {C2, J(1, 1), J(30, 6)}},
         C3,
         J(15, 11),
         J(15, 1),
         {},
         {{C1, J(1, 9), J(14, 11)}, {C3, J(15, 11), J(15, 1)}, {C2, J(16, 1), J(30, 6)}},
         {{J(15, 11), J(15, 1)}},
         nullptr},
        {"déjà dans la classe",
         0,
         0,
         {{C1, J(1, 9), J(30, 6)}},
         C1,
         J(1, 10),
         J(31, 10),
         {},
         {{C1, J(1, 9), J(30, 6)}},
         {{J(1, 10), J(31, 10)}},
         nullptr},
        {"sans classe",
         0,
         0,
         {},
         C1,
         J(1, 10),
         J(31, 10),
         {},
         {{C1, J(1, 10), J(31, 10)}},
         {{J(1, 10), J(31, 10)}},
         nullptr},
        {"bornée à la présence",
         J(1, 10),
         J(15, 3),
         {},
         C1,
         J(1, 9),
         J(30, 6),
         {},
         {{C1, J(1, 10), J(15, 3)}},
         {{J(1, 10), J(15, 3)}},
         nullptr},
        {"lignes touchantes de la nouvelle classe",
         0,
         0,
         {{C1, J(1, 9), J(30, 9)}, {C2, J(1, 10), J(31, 10)}, {C1, J(1, 11), J(30, 11)}},
         C1,
         J(1, 10),
         J(31, 10),
         {},
         {{C1, J(1, 9), J(30, 11)}},
         {{J(1, 10), J(31, 10)}},
         nullptr},
        {"retrait au milieu",
         0,
         0,
         {{C1, J(1, 9), J(30, 6)}},
         0,
         J(1, 12),
         J(31, 12),
         {},
         {{C1, J(1, 9), J(30, 11)}, {C1, J(1, 1), J(30, 6)}},
         {{J(1, 12), J(31, 12)}},
         nullptr},
        {"retrait de toute l'année",
         0,
         0,
         {{C1, J(15, 8), fin}},
         0,
         J(1, 9),
         J(1, 7),
         {},
         {},
         {{0.0, fin}},
         nullptr},
        {"retrait sans classe",
         0,
         0,
         {{C1, J(1, 9), J(30, 11)}},
         0,
         J(1, 11),
         J(31, 12),
         {},
         {},
         {},
         "Suppression partiel non autorisé"},
        {"hors présence",
         J(1, 2),
         0,
         {},
         C1,
         J(1, 9),
         J(31, 12),
         {},
         {},
         {},
         "l'eleve n'est pas present dans l'etablissement"},
        {"dates inversées",
         0,
         0,
         {{C1, J(1, 9), J(30, 6)}},
         C2,
         J(2, 10),
         J(1, 10),
         {},
         {},
         {},
         "La date d'entrée est supérieure à la date de sortie"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom), c.entree, c.sortie);
        for (const TLigneClasse &l : c.avant) Appartenir(e, G::Classe, l.Classe, l.Debut, l.Fin);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        TIntervalDatetimeDynArray periodes;
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaClasseEntreLesDates(e, c.classe, c.d1, c.d2, c.options,
                                                          periodes);
        });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        if (c.refus)
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        else {
            EXPECT_TRUE(Egales(Lignes(e), c.apres));
            EXPECT_EQ(periodes, c.periodes);
        }
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// A mark in the old class inside the range: refused and nothing changed, deleted and the
// change whole when forced, or the change starting after it with the old class keeping the
// days up to it. An absent mark never blocks and goes.
TEST_F(TEssaiAppartenances, NotesDansLAncienneClasse) {
    const uint32_t maths = Service(Maths, Professeur(u"PROF"_s), Classe, 0);
    const uint32_t C1 = Classe, C2 = Autre, C3 = Troisieme;
    struct Cas {
        const char *nom;
        TypeNote note;
        O options;
        const char *refus;
        QList<TLigneClasse> apres;
        bool noteRestante;
    };
    const QList<TLigneClasse> entier = {
        {C1, J(1, 9), J(14, 11)}, {C3, J(15, 11), J(15, 1)}, {C2, J(16, 1), J(30, 6)}};
    const Cas cas[] = {
        {"refusé",
         12,
         {},
         "Notes non absentes et notées présentes et suppression de notes interdites",
         {},
         true},
        {"forcé", 12, {OCRE_ForcerSuppressionNotes}, nullptr, entier, false},
        {"partiel",
         12,
         {OCRE_AccepterAjoutPartielDansLaClasse},
         nullptr,
         {{C1, J(1, 9), J(14, 11)},
          {C1, J(15, 11), J(10, 12)},
          {C3, J(11, 12), J(15, 1)},
          {C2, J(16, 1), J(30, 6)}},
         true},
        {"absent", NoteAbsent, {}, nullptr, entier, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, C1, J(1, 9), J(31, 12));
        Appartenir(e, G::Classe, C2, J(1, 1), J(30, 6));
        const uint32_t devoir = Devoir(maths, J(10, 12), {e});
        const uint32_t note = Base->XiNoteDEleve->NumeroNoteDEleveDeDevoir(devoir, e);
        TypeNoteDEleve n = Base->XiNoteDEleve->GetExistant(note);
        n.Note = c.note;
        Base->XiNoteDEleve->Modifier(note, n);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        TIntervalDatetimeDynArray periodes;
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaClasseEntreLesDates(e, C3, J(15, 11), J(15, 1), c.options,
                                                          periodes);
        });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        if (c.refus)
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        else
            EXPECT_TRUE(Egales(Lignes(e), c.apres));
        EXPECT_EQ(Base->XiNoteDEleve->Existe(note), c.noteRestante);
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// A real competence evaluation in the old class blocks the change as a mark does, and goes
// when forced.
TEST_F(TEssaiAppartenances, EvaluationsDansLAncienneClasse) {
    const uint32_t maths = Service(Maths, Professeur(u"EVAL"_s), Classe, 0);
    for (const bool forcer : {false, true}) {
        SCOPED_TRACE(forcer);
        const uint32_t e = Eleve(forcer ? u"FORCE"_s : u"BLOQUE"_s);
        Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
        Evaluation(G::Classe, Classe, maths, J(10, 12), {e});
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        O options;
        if (forcer) options.Inclure(OCRE_ForcerSuppressionNotes);
        TIntervalDatetimeDynArray periodes;
        const QString refus = Message([&] {
            Membres->AffecterLEleveALaClasseEntreLesDates(e, Autre, J(1, 12), J(30, 6), options,
                                                          periodes);
        });
        if (!forcer) {
            EXPECT_EQ(refus, u"Évaluations non absentes présentes et suppression d'évaluations "
                             u"interdites"_s);
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        } else {
            EXPECT_EQ(refus, QString());
            EXPECT_TRUE(
                Egales(Lignes(e), {{Classe, J(1, 9), J(30, 11)}, {Autre, J(1, 12), J(30, 6)}}));
            EXPECT_TRUE(Base->RequetesCompetenceEleve
                            ->ResultatsDEleveDansLesRessourcesEntreLesDates(
                                e, std::vector<uint32_t>{Classe}, G::Classe, J(1, 9), J(30, 6))
                            .Items()
                            .isEmpty());
        }
    }
}

// The competences follow the class of the year (the class of his latest row) only when it
// changes: not for a change inside the year that leaves the latest row's class as it was.
TEST_F(TEssaiAppartenances, LesCompetencesSuiventLaClasseDeLAnnee) {
    struct Cas {
        const char *nom;
        uint32_t classe;
        TDateTime d1, d2;
        bool appel;
    };
    const Cas cas[] = {
        {"toute l'année", Autre, J(1, 9), J(30, 6), true},
        {"au milieu", Autre, J(1, 12), J(31, 12), false},
        {"retrait de la fin", 0, J(1, 6), J(30, 6), false},
        {"retrait de tout", 0, J(1, 9), J(30, 6), true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
        Competences->Appels.clear();
        TIntervalDatetimeDynArray periodes;
        Membres->AffecterLEleveALaClasseEntreLesDates(e, c.classe, c.d1, c.d2, {}, periodes);
        EXPECT_EQ(Competences->Appels,
                  c.appel ? QStringList{u"%1 %2<-%3"_s.arg(e).arg(c.classe).arg(Classe)}
                          : QStringList{});
    }
}

// The pupil's parts follow his class: leaving the class cuts his part rows on exactly the
// days he left it; a per-pupil-protected part is still cut by the class change.
TEST_F(TEssaiAppartenances, LesPartiesSuiventLaClasse) {
    const uint32_t e = Eleve(u"PARTIES"_s);
    Appartenir(e, G::Classe, Classe, J(1, 9), J(30, 6));
    Appartenir(e, G::PartieDivision, A, J(1, 9), J(30, 6));
    TIntervalDatetimeDynArray periodes;
    Membres->AffecterLEleveALaClasseEntreLesDates(e, Autre, J(1, 1), J(31, 3), {}, periodes);
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{A, J(1, 9), J(31, 12)}, {A, J(1, 4), J(30, 6)}}));
    EXPECT_TRUE(Egales(
        Lignes(e),
        {{Classe, J(1, 9), J(31, 12)}, {Autre, J(1, 1), J(31, 3)}, {Classe, J(1, 4), J(30, 6)}}));
    // Back into the class: the class rows merge, the part stays cut (a part is never given
    // back by a class change).
    Membres->AffecterLEleveALaClasseEntreLesDates(e, Classe, J(1, 1), J(31, 3), {}, periodes);
    EXPECT_TRUE(Egales(Lignes(e), {{Classe, J(1, 9), J(30, 6)}}));
    EXPECT_EQ(Lignes(e, G::PartieDivision).size(), 2);
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The part removal splits a row around the days, refuses a per-pupil part unless forced, and
// keeps an open end open.
TEST_F(TEssaiAppartenances, RetraitDUnePartie) {
    const uint32_t e = Eleve(u"RETRAIT"_s);
    Appartenir(e, G::Classe, Classe, J(1, 9), DateInfinie);
    Appartenir(e, G::PartieDivision, A, J(1, 9), DateInfinie);
    Membres->EnleverLEleveDeLaPartieEntreLesDates(e, A, J(1, 12), J(31, 12), {});
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{A, J(1, 9), J(30, 11)}, {A, J(1, 1), DateInfinie}}));
    Membres->EnleverLEleveDeLaPartieEntreLesDates(e, A, J(1, 3), J(1, 7), {});
    EXPECT_TRUE(
        Egales(Lignes(e, G::PartieDivision), {{A, J(1, 9), J(30, 11)}, {A, J(1, 1), J(28, 2)}}));

    const uint32_t eleves = Partition(Classe, GAPEleve, u"Elèves"_s);
    TypePartieDeClasse p = Base->XiPartieDeClasse->Defaut();
    p.Nom = u"RETRAIT"_s;
    p.NumeroClasse = Classe;
    p.NumeroPartition = eleves;
    p.GenerationAutomatique = GAPEleve;
    p.ValeurGeneration = e;
    const uint32_t sienne = Base->XiPartieDeClasse->Creer(p);
    Appartenir(e, G::PartieDivision, sienne, J(1, 9), J(30, 6));
    EXPECT_EQ(Message([&] {
                  Membres->EnleverLEleveDeLaPartieEntreLesDates(e, sienne, J(1, 9), J(30, 6), {});
              }),
              u"Les parties de type \"élève\" ne sont pas modifiables."_s);
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The table forms: under ContinuerSiErreur a refused pupil is reported and the others done;
// under AnnulerSiErreur nothing stays.
TEST_F(TEssaiAppartenances, RetraitParTableau) {
    struct Cas {
        TypeOptionOperationTableau option;
        bool leve;
        int restants;
    };
    const Cas cas[] = {{OOT_ContinuerSiErreur, false, 1}, {OOT_AnnulerSiErreur, true, 3}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(int(c.option));
        const QString suffixe = QString::number(int(c.option));
        const uint32_t e1 = Eleve(u"UN"_s + suffixe), e2 = Eleve(u"DEUX"_s + suffixe),
                       e3 = Eleve(u"TROIS"_s + suffixe);
        Appartenir(e1, G::Classe, Classe, J(1, 9), J(30, 6));
        Appartenir(e2, G::Classe, Classe, J(1, 10), J(30, 6)); // no class in September
        Appartenir(e3, G::Classe, Autre, J(1, 9), J(30, 6));
        const uint32_t eleves[] = {e1, e2, e3};
        TPtr<IResultat> r;
        bool leve = false;
        try {
            r = Membres->EnleverTableauDElevesDeSesClassesEntreLesDates(eleves, J(1, 9), J(30, 6),
                                                                        {}, c.option);
        } catch (const std::exception &) {
            leve = true;
        }
        EXPECT_EQ(leve, c.leve);
        int restants = 0;
        for (const uint32_t e : eleves) restants += Lignes(e).isEmpty() ? 0 : 1;
        EXPECT_EQ(restants, c.restants);
        if (!c.leve) {
            ASSERT_TRUE(r);
            EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(),
                      QList<uint32_t>{e2});
        }
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// The domain form runs week by week: weeks 3 and 5 give their two rows; with partial
// acceptance a refused week is skipped, without it everything is undone.
TEST_F(TEssaiAppartenances, ClasseSurLeDomaine) {
    const auto semaine = [&](uint32_t AW) {
        TypeDomaine d;
        d.AjouterCycle(AW);
        TDateTime premier = 0.0, dernier = 0.0;
        Base->RequetesDatesCycles->BornesDuDomaine(d, premier, dernier);
        return TLigneClasse{Classe, std::trunc(premier), std::trunc(dernier)};
    };
    TypeNumerosCycles domaine;
    domaine.Inclure(3);
    domaine.Inclure(5);
    const uint32_t e = Eleve(u"SEMAINES"_s);
    Membres->AffecterLEleveALaClasseSurLeDomaine(e, Classe, domaine, {});
    EXPECT_TRUE(Egales(Lignes(e), {semaine(3), semaine(5)}));

    // A pupil who left before week 5: refused whole without partial acceptance.
    const TDateTime sortie = semaine(4).Fin;
    for (const bool partiel : {false, true}) {
        SCOPED_TRACE(partiel);
        const uint32_t parti = Eleve(partiel ? u"PARTIEL"_s : u"ENTIER"_s, 0.0, sortie);
        O options;
        if (partiel) options.Inclure(OCRE_AccepterAjoutPartielDansLaClasse);
        const QString refus = Message(
            [&] { Membres->AffecterLEleveALaClasseSurLeDomaine(parti, Classe, domaine, options); });
        EXPECT_EQ(refus.isEmpty(), partiel);
        EXPECT_TRUE(Egales(Lignes(parti),
                           partiel ? QList<TLigneClasse>{semaine(3)} : QList<TLigneClasse>{}));
    }
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The sample-base shift moves every row by the shift, its end capped at the new last day (an
// end on the old last day lands on it, an open end stays open); a row left ending before it
// starts goes, and so does a generated part it leaves empty, while a generated part that
// still holds a pupil and a plain empty part stay.
TEST_F(TEssaiAppartenances, DecalageDeLaBaseExemple) {
    const TDateTime ancienneFin = J(30, 6), nouvelleFin = J(5, 7);
    const uint32_t dv = Partition(Classe, GAPDorvaneNonGAEV, u"Siècle"_s);
    const uint32_t videeParLeDecalage = Partie(Classe, dv, u"DV1"_s);
    const uint32_t gardee = Partie(Classe, dv, u"DV2"_s);
    const uint32_t videeAvant = Partie(Classe, dv, u"DV3"_s);
    const uint32_t ordinaireVide = Partie(Classe, Plain, u"VIDE"_s);
    struct Cas {
        const char *nom;
        TypeGenreRessource genre;
        uint32_t ressource;
        TDateTime debut, fin;
        QList<TLigneClasse> apres;
    };
    const Cas cas[] = {
        {"septembre", G::Classe, Classe, J(1, 9), J(30, 9), {{Classe, J(8, 9), J(7, 10)}}},
        {"fin d'année", G::Classe, Classe, J(1, 9), ancienneFin, {{Classe, J(8, 9), nouvelleFin}}},
        {"sans fin", G::Classe, Classe, J(1, 9), DateInfinie, {{Classe, J(8, 9), DateInfinie}}},
        {"rognée", G::Classe, Classe, J(1, 6), J(29, 6), {{Classe, J(8, 6), nouvelleFin}}},
        {"un jour", G::Classe, Classe, J(28, 6), J(29, 6), {{Classe, nouvelleFin, nouvelleFin}}},
        {"détruite", G::PartieDivision, videeParLeDecalage, J(1, 7), J(3, 7), {}},
        {"partie gardée",
         G::PartieDivision,
         gardee,
         J(1, 9),
         J(30, 9),
         {{gardee, J(8, 9), J(7, 10)}}},
    };
    std::vector<uint32_t> eleves;
    for (const Cas &c : cas) {
        eleves.push_back(Eleve(QString::fromUtf8(c.nom)));
        Appartenir(eleves.back(), c.genre, c.ressource, c.debut, c.fin);
    }
    Membres->TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv(7, ancienneFin, nouvelleFin);
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].nom);
        EXPECT_TRUE(Egales(Lignes(eleves[i], cas[i].genre), cas[i].apres));
    }
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(videeParLeDecalage));
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(videeAvant));
    EXPECT_TRUE(Base->XiPartieDeClasse->Existe(gardee));
    EXPECT_TRUE(Base->XiPartieDeClasse->Existe(ordinaireVide));
    EXPECT_EQ(Substitut->Verrous, 0);
}

// The part removal over a domain, week by week: from the day after the last mark in the part
// with OCRE_EnleverAPartirDerniereNote (the weeks ending before it untouched), every week
// otherwise, the mark then refused unless forced; the table form reports a refused pupil.
TEST_F(TEssaiAppartenances, RetraitDUnePartieSurLeDomaine) {
    const auto semaine = [&](uint32_t AW) {
        TypeDomaine d;
        d.AjouterCycle(AW);
        TDateTime premier = 0.0, dernier = 0.0;
        Base->RequetesDatesCycles->BornesDuDomaine(d, premier, dernier);
        return std::pair{std::trunc(premier), std::trunc(dernier)};
    };
    const auto [d3, f3] = semaine(3);
    const auto [d5, f5] = semaine(5);
    const auto [d7, f7] = semaine(7);
    const TDateTime jourNote = d5 + 2;
    TypeNumerosCycles domaine;
    for (const uint8_t w : {3, 5, 7}) domaine.Inclure(w);
    const uint32_t maths = Service(Maths, Professeur(u"DOMAINE"_s), 0, Groupe);
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    struct Cas {
        const char *nom;
        O options;
        const char *refus;
        QList<TLigneClasse> apres;
        bool noteRestante;
    };
    const Cas cas[] = {
        {"après la dernière note",
         {OCRE_EnleverAPartirDerniereNote},
         nullptr,
         {{A, debut, jourNote}, {A, f5 + 1, d7 - 1}, {A, f7 + 1, fin}},
         true},
        {"forcé",
         {OCRE_ForcerSuppressionNotes},
         nullptr,
         {{A, debut, d3 - 1}, {A, f3 + 1, d5 - 1}, {A, f5 + 1, d7 - 1}, {A, f7 + 1, fin}},
         false},
        {"refusé",
         {},
         "Notes non absentes et notées présentes et suppression de notes interdites",
         {{A, debut, fin}},
         true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom));
        Appartenir(e, G::Classe, Classe, debut, fin);
        Appartenir(e, G::PartieDivision, A, debut, fin);
        const uint32_t devoir = Devoir(maths, jourNote, {e});
        const uint32_t note = Base->XiNoteDEleve->NumeroNoteDEleveDeDevoir(devoir, e);
        TypeNoteDEleve n = Base->XiNoteDEleve->GetExistant(note);
        n.Note = 12;
        Base->XiNoteDEleve->Modifier(note, n);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const QString refus = Message(
            [&] { Membres->EnleverLEleveDeLaPartieSurLeDomaine(e, A, domaine, c.options); });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        if (c.refus) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        }
        EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), c.apres));
        EXPECT_EQ(Base->XiNoteDEleve->Existe(note), c.noteRestante);
        EXPECT_EQ(Substitut->Verrous, 0);

        // The same pupil beside one without a mark: the table form reports him alone.
        if (!c.refus) continue;
        const uint32_t libre = Eleve(u"LIBRE"_s);
        Appartenir(libre, G::Classe, Classe, debut, fin);
        Appartenir(libre, G::PartieDivision, A, debut, fin);
        const uint32_t deux[] = {e, libre};
        const TPtr<IResultat> r = Membres->EnleverTableauDElevesDeLaPartieSurLeDomaine(
            deux, A, domaine, c.options, OOT_ContinuerSiErreur);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->EstErreur());
        EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), c.apres));
        EXPECT_EQ(Lignes(libre, G::PartieDivision).size(), 4);
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}

// A change of part: without a new part the pupil only leaves the old one, the groups' marks
// treated over the dates clamped to his presence (so a pupil absent over the whole range is
// refused); a new part goes through the entry into a part, which is not available yet.
TEST_F(TEssaiAppartenances, ChangementDePartie) {
    const TDateTime debut = J(1, 9), fin = J(30, 6);
    struct Cas {
        const char *nom;
        TDateTime sortie;
        uint32_t Apres;
        const char *refus;
        QList<TLigneClasse> apres;
    };
    const Cas cas[] = {
        {"sans nouvelle partie", 0.0, 0, nullptr, {{A, debut, J(30, 11)}, {A, J(1, 1), fin}}},
        {"absent sur toutes les dates",
         J(15, 11),
         0,
         "l'eleve n'est pas present dans l'etablissement",
         {{A, debut, fin}}},
        {"vers une autre partie",
         0.0,
         B,
         "L'affectation d'élèves à une partie n'est pas disponible",
         {{A, debut, fin}}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t e = Eleve(QString::fromUtf8(c.nom), 0.0, c.sortie);
        Appartenir(e, G::Classe, Classe, debut, fin);
        Appartenir(e, G::PartieDivision, A, debut, fin);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const QString refus = Message([&] {
            Membres->ChangerLEleveDePartieEntreLesDates(e, A, c.Apres, J(1, 12), J(31, 12), {});
        });
        EXPECT_EQ(refus, c.refus ? QString::fromUtf8(c.refus) : QString());
        if (c.refus) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), u""_s);
        }
        EXPECT_TRUE(Egales(Lignes(e, G::PartieDivision), c.apres));
        EXPECT_EQ(Substitut->Verrous, 0);
    }
}
