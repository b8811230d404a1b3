/*
 * Checks a calculation that works on a copy while the real base may go on changing. Lancer listens
 * to the real base while CalculerBatch runs on the copy, then hands the batch to the real base's
 * placement service; a change that concerns the calculated session makes the run stale and nothing
 * is replayed. The fakes make their changes from inside CalculerBatch, because that is when they
 * must be noticed. Meetings and councils are tested in turn, and one test runs the meeting solver
 * itself, from the copy to the replay.
 */
#include "calc/copielocale/UtilitaireCalculBatch.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/resolution/BatchPosesRencontres.h"

#include "calc/noyau/ValeursPlaces.h"
#include "calc/rencontres/EvaluateurRencontre.h"
#include "calc/rencontres/ResoluteurRencontre.h"

#include "calc/SessionRencontreEssai.h"
#include "calc/copielocale/BaseLocaleEssai.h"
#include "calc/rencontres/FauxServiceRencontre.h"

#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/SessionRencontre.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/requetes/SessionsConseilEssai.h"
#include "school/types/GenreRencontre.h"
#include "school/types/OptionsCalcul.h"

#include "data/publication/PublisherBaseXi.h"

#include "core/application/GestionGlobaleEvenements.h"
#include "core/services/InvocateurMultiple.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using TBatchR = TBatchPoses<TypePlacementRencontre>;
using TCalculR = std::function<TPtr<TBatchR>(TBaseXi &ALocale, TBaseXi &AReelle)>;

// A window's meeting calculation: Calcul stands for the solver on the copy.
class TCalculRencontresEssai : public TUtilitaireCalculBatchRencontre {
public:
    using TUtilitaireCalculBatchRencontre::TUtilitaireCalculBatchRencontre;
    TCalculR Calcul;
    TPtr<TBatchR> CalculerBatch(TBaseXi &ALocale, TBaseXi &AReelle) override {
        // With no function set the batch is null, which is how a calculation says it has nothing
        // to replay.
        return Calcul ? Calcul(ALocale, AReelle) : TPtr<TBatchR>();
    }
};

// Two sessions of the real base, a meeting in each (each with a guardian), and the
// placement service that records what it replays.
struct TEssaiCalculRencontres : ::testing::Test {
    // The order of these members matters: Base refers to an object held by Liste, and Outils and
    // Service are built from Base. Liste must therefore be made first and destroyed last.
    TListeBasesEssai Liste;
    TBaseEcoleEssai &Base = Liste.Base();
    TOutilsRencontres Outils{Base};
    TPtr<TServicePlacementParBatchEssai> Service = TServicePlacementParBatchEssai::Installer(Base);
    uint32_t S1 = 0, S2 = 0, M1 = 0, M2 = 0, R = 0;
    TPtr<TCalculRencontresEssai> Calcul;
    // Counts the calls of the function given to Lancer, the notice a window gets when its run
    // becomes stale.
    int32_t Desynchronisations = 0;
    int32_t AbonnesAvant = 0;

    void SetUp() override {
        S1 = CreerSessionEssai(Base, {});
        S2 = CreerSessionEssai(Base, {});
        // Not attached to a meeting here; the cases that need it do so with Assister.
        R = Outils.Responsable();
        M1 = Outils.Rencontre(S1, Outils.Eleve(), Outils.Professeur());
        M2 = Outils.Rencontre(S2, Outils.Eleve(), Outils.Professeur());
        // The calculation is for S1 alone, so S2 and M2 play the other session, whose changes must
        // be ignored.
        Calcul = Creer<TCalculRencontresEssai>(S1);
        // Counted before a launch, so that the tests can compare afterwards and see a subscription
        // left behind.
        AbonnesAvant = Base.Publisher().NombreAbonnesTable(*Base.XiRencontre);
    }
    void TearDown() override { Calcul->Free(); }

    // A batch placing M1 at 1030, in the real base's numbers.
    TPtr<TBatchR> BatchM1(TBaseXi &AReelle) const {
        // Made on the real base, so M1 can be used as it is. A solver that works on the copy
        // builds its batch on the copy instead, as in the solver test further down.
        const TPtr<TBatchPosesRencontres> b = Creer<TBatchPosesRencontres>(&AReelle, true);
        b->Ajouter(TPose<TypePlacementRencontre>::PourCours(M1, {1030, {}, false}, 0));
        return TPtr<TBatchR>(b.get());
    }
    TypeErreurBatch Lancer() {
        return Calcul->Lancer(Base, [this] { ++Desynchronisations; });
    }
    void ModifierRencontre(uint32_t ARencontre, uint32_t ASession) {
        TypeRencontre r = Base.XiRencontre->GetExistant(ARencontre);
        r.NumeroSessionRencontre = ASession;
        // The duration changes as well, so that the row differs even when ASession is the session
        // it already had.
        r.Duree += 5;
        Base.XiRencontre->Modifier(ARencontre, r);
    }
    void ModifierSession(uint32_t ASession) {
        TypeSessionRencontre s = Base.XiSessionRencontre->GetExistant(ASession);
        // Adds to the current value, so repeated calls each write a different row.
        s.Duree += 10;
        Base.XiSessionRencontre->Modifier(ASession, s);
    }
};

} // namespace

// Which changes of the real base, made while the copy is calculated, make the run stale;
// a stale run replays nothing.
TEST_F(TEssaiCalculRencontres, ChangementsPendantLeCalcul) {
    const QString rencontre = u"Une rencontre a été modifiée"_s;
    const QString session = u"Un paramètre de session a été modifié."_s;
    const QString indisponibilite = u"Une indisponibilité a été modifiée."_s;
    struct Cas {
        const char *nom;
        std::function<void()> changer;
        // Empty when the change must not disturb the run.
        QString attendu;
    };
    // A meeting counts by its session before the change as well as after it: M2 brought into S1
    // and M1 taken out to S2 both make the run stale. Changes that stay within S2 do not.
    const Cas cas[] = {
        {"rencontre de la session", [&] { ModifierRencontre(M1, S1); }, rencontre},
        {"rencontre d'une autre session", [&] { ModifierRencontre(M2, S2); }, {}},
        {"rencontre amenée dans la session", [&] { ModifierRencontre(M2, S1); }, rencontre},
        {"rencontre sortie de la session", [&] { ModifierRencontre(M1, S2); }, rencontre},
        {"rencontre créée dans la session",
         [&] { Outils.Rencontre(S1, Outils.Eleve(), Outils.Professeur()); }, rencontre},
        {"rencontre supprimée", [&] { Base.XiRencontre->Supprimer(TCardinalDynArray{M1}); },
         rencontre},
        {"paramètre de la session", [&] { ModifierSession(S1); }, session},
        {"paramètre d'une autre session", [&] { ModifierSession(S2); }, {}},
        {"session créée", [&] { CreerSessionEssai(Base, {}); }, {}},
        {"indisponibilité de la session",
         [&] { CreerIndisponibiliteEssai(Base, S1, GR_Professeur, Outils.Professeur(), 0, 9); },
         indisponibilite},
        {"indisponibilité d'une autre session",
         [&] { CreerIndisponibiliteEssai(Base, S2, GR_Professeur, Outils.Professeur(), 0, 9); },
         {}},
        {"responsable d'une rencontre de la session", [&] { Outils.Assister(M1, R); }, rencontre},
        {"responsable d'une autre rencontre", [&] { Outils.Assister(M2, R); }, {}},
        {"deux fois le même message",
         [&] {
             // Two different writes, to the meeting and to a guardian's attendance, that lead to
             // the same text.
             ModifierRencontre(M1, S1);
             Outils.Assister(M1, R);
         },
         rencontre},
        {"deux messages",
         [&] {
             // Different messages are joined by a line break, in the order in which the changes
             // came.
             ModifierRencontre(M1, S1);
             ModifierSession(S1);
         },
         rencontre + u"\r\n"_s + session},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The service and the counter serve all the cases, so both start again from nothing.
        Service->Rencontres.clear();
        Desynchronisations = 0;
        Calcul->Calcul = [&](TBaseXi &, TBaseXi &AReelle) {
            // The change happens during the calculation, and the batch is returned in every case.
            // An empty record at the service therefore means that the launch held the batch back,
            // not that there was none.
            c.changer();
            return BatchM1(AReelle);
        };
        // The case's writes are undone at the end. Without this the cases would depend on each
        // other: one deletes M1, which later ones modify, and others move meetings between the
        // sessions.
        FaireEtAnnuler(Base, [&] {
            const TypeErreurBatch e = Lancer();
            EXPECT_EQ(e.Msg, c.attendu);
            if (c.attendu.isEmpty()) {
                // One batch with one placement, in the words the batch gives for M1 placed at
                // 1030.
                EXPECT_EQ(Service->Rencontres, QList<QStringList>{{u"%1 posé p 1030"_s.arg(M1)}});
                EXPECT_EQ(Desynchronisations, 0);
            } else {
                EXPECT_EQ(e.Relancabilite, cRelancableInterruption);
                EXPECT_TRUE(Service->Rencontres.isEmpty());
                // At least one, since a case with two changes may notify twice.
                EXPECT_GE(Desynchronisations, 1);
            }
        });
        // Asked after stale and normal runs alike: both must end the listening, and the number of
        // subscribers must be back to what it was.
        EXPECT_FALSE(Calcul->Abonne());
        EXPECT_EQ(Base.Publisher().NombreAbonnesTable(*Base.XiRencontre), AbonnesAvant);
    }
}

TEST_F(TEssaiCalculRencontres, SansBatchRienNEstRejoue) {
    // The fixture leaves Calcul without a function, so the batch is null; that is not an error and
    // the service is not called.
    EXPECT_TRUE(Lancer().EstVide());
    EXPECT_TRUE(Service->Rencontres.isEmpty());
}

// The service's own writes of the session do not make the run stale; after the run nothing
// listens any more, and the copy is gone.
TEST_F(TEssaiCalculRencontres, LeRejeuNeSeDesynchronisePas) {
    Calcul->Calcul = [&](TBaseXi &, TBaseXi &AReelle) { return BatchM1(AReelle); };
    // The very write that makes a run stale in the first case above, made this time during the
    // replay.
    Service->PendantRencontres = [&](const TBatchR &) { ModifierRencontre(M1, S1); };
    EXPECT_TRUE(Lancer().EstVide());
    EXPECT_EQ(Service->Rencontres.size(), 1);
    EXPECT_EQ(Service->Bases, QList<TBaseXi *>{&Base});
    EXPECT_EQ(Liste.Ouvertes(), QList<uint32_t>{0});
    ModifierRencontre(M1, S1);
    EXPECT_TRUE(Calcul->Erreur().EstVide());
    EXPECT_EQ(Desynchronisations, 0);
}

// A refusal half-way through the service's transaction leaves the real base as it was and
// may be relaunched; the refusal is named.
TEST_F(TEssaiCalculRencontres, RefusDuRejeu) {
    Calcul->Calcul = [&](TBaseXi &, TBaseXi &AReelle) { return BatchM1(AReelle); };
    // Read beforehand, because the refused replay adds 5 to the duration before it raises; the old
    // value must be found again once the transaction is undone.
    const uint32_t duree = Base.XiRencontre->GetExistant(M1).Duree;
    Service->PendantRencontres = [&](const TBatchR &) {
        Base.FaireEnTransaction([&] {
            ModifierRencontre(M1, S1);
            throw EPlacementRefuseRencontre(u"Conflit placement batch"_s);
        });
    };
    const TypeErreurBatch e = Lancer();
    // The user gets this general text, while the refusal's class and own message go to
    // StrException.
    EXPECT_EQ(e.Msg,
              u"Des données ont été modifiées, la prise en compte de ce placement n'est plus "
              u"possible."_s);
    EXPECT_EQ(e.Relancabilite, cRelancableRefus);
    EXPECT_EQ(e.StrException, u"EPlacementRefuseRencontre (Conflit placement batch)"_s);
    EXPECT_EQ(Base.XiRencontre->GetExistant(M1).Duree, duree);
    EXPECT_EQ(Liste.Ouvertes(), QList<uint32_t>{0});
}

// Anything else than a refusal passes on, after the listening stopped and the copy went.
TEST_F(TEssaiCalculRencontres, AutreExceptionPropagee) {
    // The return type is written out, as a body that only throws would make the lambda return
    // void.
    Calcul->Calcul = [&](TBaseXi &, TBaseXi &) -> TPtr<TBatchR> {
        throw EErreurAnormale(u"panne"_s);
    };
    EXPECT_THROW(Lancer(), EErreurAnormale);
    EXPECT_FALSE(Calcul->Abonne());
    EXPECT_EQ(Base.Publisher().NombreAbonnesTable(*Base.XiRencontre), AbonnesAvant);
    EXPECT_EQ(Liste.Ouvertes(), QList<uint32_t>{0});
}

// The loss of the base, another user's exclusive mode and a disconnection cannot be
// relaunched, whatever came before.
TEST_F(TEssaiCalculRencontres, PertesNonRelancables) {
    TPtr<IGestionGlobaleEvenements> hub;
    // The process may already have an event hub. The test adds one only when none is found, and at
    // the end removes only what it added itself.
    const bool ajoute = !TryGetExtension(hub) || !hub;
    if (ajoute) {
        const TPtr<TGestionGlobaleEvenements> h = Creer<TGestionGlobaleEvenements>();
        hub = TPtr<IGestionGlobaleEvenements>(h.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionGlobaleEvenements::IID,
                                                           TPtr<IInterface>(h->CommeInterface()));
    }
    struct Cas {
        const char *nom;
        std::function<void()> perdre;
        QString message;
    };
    const Cas cas[] = {
        {"fermeture de la base",
         [&] { Liste.Reelle->Net->PublierEvenement(evt_AvantFermetureBase); },
         u"La base n'est plus accessible."_s},
        {"relecture des données",
         [&] { Liste.Reelle->Net->PublierEvenement(evt_AvantLectureDonnees); },
         u"La base n'est plus accessible."_s},
        {"mode exclusif d'un autre",
         [&] {
             // This event arrives through the process's hub and not through the base, which is why
             // a hub must be registered above.
             GetInvocateurMethode<TEvenementChangementModeExclusif>(
                 *hub->GetGestionnaireInvocateurs())
                 ->Invocateur()(true, GAI_Indefini, 2, false, TypeActionExclusive(0), 2, 7);
         },
         u"Un autre utilisateur est passé en mode usage exclusif."_s},
        {"déconnexion", [&] { Calcul->SurDeconnexion({}); },
         u"Vous avez été déconnecté du serveur."_s},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Calcul->Calcul = [&](TBaseXi &, TBaseXi &AReelle) {
            // Records a reason that could be relaunched before the loss. The expected message
            // holds the loss alone, so this first reason must be dropped.
            ModifierSession(S1);
            c.perdre();
            return BatchM1(AReelle);
        };
        const TypeErreurBatch e = Lancer();
        EXPECT_EQ(e.Msg, c.message);
        EXPECT_EQ(e.Relancabilite, cRelancableNon);
        EXPECT_TRUE(Service->Rencontres.isEmpty());
    }
    // Not listening any more: the events reach nobody.
    Liste.Reelle->Net->PublierEvenement(evt_AvantFermetureBase);
    // The last run returned an error, yet the object holds none here: its state is cleared once a
    // run is over, and the event just published has added nothing to it.
    EXPECT_TRUE(Calcul->Erreur().EstVide());
    if (ajoute)
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionGlobaleEvenements::IID);
}

// The order of the recorded reasons: a reason that cannot be relaunched wins; each message
// once.
TEST(UtilBaseLocaleAvecBatch, Desynchroniser) {
    const QString a = u"Une rencontre a été modifiée"_s,
                  b = u"Un paramètre de session a été modifié."_s,
                  d = u"Vous avez été déconnecté du serveur."_s;
    struct Cas {
        // Each message comes with a flag that says whether the run may be relaunched after it.
        QList<std::pair<QString, bool>> suite;
        QString msg;
        TypeRelancabiliteEssai relancabilite;
    };
    // A final reason drops the relaunchable ones before it: a then d gives d alone. Afterwards
    // further texts are still added, but the run stays final: d then a gives both lines with
    // cRelancableNon.
    const Cas cas[] = {
        {{{a, true}}, a, cRelancableInterruption},
        {{{a, true}, {a, true}}, a, cRelancableInterruption},
        {{{a, true}, {b, true}}, a + u"\r\n"_s + b, cRelancableInterruption},
        {{{a, true}, {d, false}}, d, cRelancableNon},
        {{{d, false}, {a, true}}, d + u"\r\n"_s + a, cRelancableNon},
        {{{d, false}, {d, false}}, d, cRelancableNon},
    };
    for (const Cas &c : cas) {
        // Reasons add up in the object, so each sequence needs a new one. No base is involved, and
        // session 1 is just a number here.
        const TPtr<TCalculRencontresEssai> u = Creer<TCalculRencontresEssai>(1);
        for (const auto &[m, r] : c.suite) u->Desynchroniser(m, r);
        EXPECT_EQ(u->Erreur().Msg, c.msg);
        EXPECT_EQ(u->Erreur().Relancabilite, c.relancabilite);
        u->Free();
    }
}

namespace {

using TBatchC = TBatchPoses<TypePlacementConseil>;

// Returns a null batch in all cases, so no placement service has to be installed; the tests look
// only at the error that Lancer gives back.
class TCalculConseilsEssai : public TUtilitaireCalculBatchConseil {
public:
    using TUtilitaireCalculBatchConseil::TUtilitaireCalculBatchConseil;
    std::function<void()> Pendant;
    TPtr<TBatchC> CalculerBatch(TBaseXi &, TBaseXi &) override {
        if (Pendant) Pendant();
        return {};
    }
};

} // namespace

// Which changes make a council run stale: the councils of the session, their courses and
// what hangs from them, the session itself (not its creation), and every upheaval of the
// caches; not a course that is no council's, nor another session's councils.
TEST(UtilitaireCalculBatchConseil, ChangementsPendantLeCalcul) {
    TListeBasesEssai liste;
    TBaseEcoleEssai &b = liste.Base();
    const uint32_t s1 = CreerSessionConseil(b, 45180, 45184);
    const uint32_t s2 = CreerSessionConseil(b, 45180, 45184);
    const uint32_t k1 = CreerConseil(b, s1, 0, Pose);
    const uint32_t k2 = CreerConseil(b, s2, 0, Pose);
    // A council is changed here through its course: the council's row leads to the course number,
    // and it is the course that gets longer. The calculation must follow the same link backwards
    // to know which session is concerned.
    const auto modifierCours = [&](uint32_t AConseil) {
        const uint32_t c = b.XiConseilDeClasse->GetExistant(AConseil).NumeroCours;
        TypeCours r = b.XiCours->GetExistant(c);
        r.Duree += 1;
        b.XiCours->Modifier(c, r);
    };
    const auto modifierSession = [&](uint32_t ASession) {
        TypeSessionConseil r = b.XiSessionConseil->GetExistant(ASession);
        r.Libelle += u" bis"_s;
        b.XiSessionConseil->Modifier(ASession, r);
    };
    const QString conseil = u"Un conseil de classe a été modifié."_s;
    const QString session = u"Un paramètre de session a été modifié."_s;
    const QString donnees = u"Des données ont été modifiées."_s;
    struct Cas {
        const char *nom;
        std::function<void()> changer;
        QString attendu;
    };
    // The last two cases concern no session in particular: they come from the notifier of cache
    // changes and make the run stale with a general message.
    const Cas cas[] = {
        {"cours d'un conseil de la session", [&] { modifierCours(k1); }, conseil},
        {"cours d'un conseil d'une autre session", [&] { modifierCours(k2); }, {}},
        {"cours ordinaire créé", [&] { CreerCours(b, DomainePlein, [](TypeCours &) {}); }, {}},
        {"conseil créé dans la session", [&] { CreerConseil(b, s1, 2, Pose); }, conseil},
        {"paramètre de la session", [&] { modifierSession(s1); }, session},
        {"paramètre d'une autre session", [&] { modifierSession(s2); }, {}},
        {"session créée", [&] { CreerSessionConseil(b, 45180, 45184); }, {}},
        {"indisponibilité d'un conseil de la session",
         [&] {
             // The row names a council and no session, so only the council k1 can tell that it
             // concerns s1.
             b.XiIndisponibiliteConseil->Creer(TypeIndisponibiliteConseil{0, k1, 0, 1});
         },
         u"Une indisponibilité a été modifiée."_s},
        {"indisponibilité d'un conseil d'une autre session",
         [&] {
             b.XiIndisponibiliteConseil->Creer(TypeIndisponibiliteConseil{0, k2, 0, 1});
         },
         {}},
        {"bouleversement de la base",
         [&] { DiffuseurNotifieurCSCache(b)->ApresChamboulementBase(); }, donnees},
        {"périodes modifiées", [&] { DiffuseurNotifieurCSCache(b)->ApresModificationPeriodes(); },
         donnees},
    };
    // Counted before a calculation exists. Each case compares with it before Free, so the
    // subscriptions must have been removed by the launch itself and not by the end of the object.
    const int32_t abonnes = b.Publisher().NombreAbonnesTable(*b.XiCours);
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const TPtr<TCalculConseilsEssai> calcul = Creer<TCalculConseilsEssai>(s1);
        calcul->Pendant = c.changer;
        TypeErreurBatch e;
        // The error is kept outside the block, as the checks come after the changes are undone. No
        // function is given for the notice of a stale run, and Lancer accepts that.
        FaireEtAnnuler(b, [&] { e = calcul->Lancer(b, {}); });
        EXPECT_EQ(e.Msg, c.attendu);
        // Checked only for a stale run: an empty error has another relaunch value,
        // cRelancableRefus.
        if (!c.attendu.isEmpty()) {
            EXPECT_EQ(e.Relancabilite, cRelancableInterruption);
        }
        EXPECT_EQ(b.Publisher().NombreAbonnesTable(*b.XiCours), abonnes);
        calcul->Free();
    }
}

namespace {

// The meeting solver's case: M's only hour (its teacher P is free from 17:00 to 17:10) is
// taken by A and B, two movable meetings of M's guardian with other teachers.
struct TCasDeplacement {
    uint32_t Session = 0, M = 0, A = 0, B = 0;
    explicit TCasDeplacement(TBaseEcoleEssai &ABase) {
        TOutilsRencontres o(ABase);
        // The copy gets the same setting in PreparerCopie, so that meetings are grouped alike in
        // both bases.
        ABase.ParametresCalculateur->SetRegroupementRencontres(TypeRegroupementRencontre{});
        // Times are minutes of the day: the session starts at 1020, which is 17:00, and lasts 40,
        // up to 1059.
        Session = CreerSessionEssai(ABase, {1020, 40, 0, 0});
        const uint32_t p = o.Professeur(), r = o.Responsable();
        const auto rencontre = [&](uint32_t AProfesseur, uint32_t APlace, TypeEtatCours AEtat) {
            TypeRencontre m = o.Nouvelle(Session, o.Eleve(), AProfesseur);
            m.Place = APlace;
            // 1440 lies past the last minute of a day and is passed for M alone, which has no
            // place yet. M thus lasts 10 minutes, and A and B last 5 each.
            m.Duree = APlace == 1440 ? 10 : 5;
            m.Etat = AEtat;
            m.EstExtraite = true;
            m.VoeuProfesseur = Souhaite;
            const uint32_t n = ABase.XiRencontre->Creer(m);
            // The same guardian attends all three, so no two of them can take place at once; this
            // is what ties M to A and B.
            o.Assister(n, r);
            return n;
        };
        M = rencontre(p, 1440, EnEchec);
        // A fills 1020 to 1024 and B 1025 to 1029, exactly the ten minutes M needs.
        A = rencontre(o.Professeur(), 1020, Pose);
        B = rencontre(o.Professeur(), 1025, Pose);
        // Takes the rest of the session away from the teacher, leaving only 1020 to 1029.
        CreerIndisponibiliteEssai(ABase, Session, GR_Professeur, p, 1030, 1059);
    }
    // What a copy gets before it is read: the rows of the tables not stored yet (the session,
    // the pupils), made in the same order, so that they have the same identifiers.
    static void PreparerCopie(TBaseEcoleEssai &ACopie) {
        ACopie.ParametresCalculateur->SetRegroupementRencontres(TypeRegroupementRencontre{});
        CreerSessionEssai(ACopie, {1020, 40, 0, 0});
        // Three pupils, because the constructor creates one for each of M, A and B. Their names
        // may differ from the real ones, as only the identifiers have to agree.
        for (int32_t i = 0; i < 3; ++i) ACopie.CreerEleve(u"Copie %1"_s.arg(i));
    }
};

} // namespace

// The solver runs on the copy, with the real base's extraction; its batch, in the copy's
// numbers, replays on the real base, where every meeting ends at a place its constraints
// allow.
TEST(UtilitaireCalculBatchRencontre, SolveurSurLaCopieRejoueSurLaBase) {
    TListeBasesEssai liste;
    TBaseEcoleEssai &base = liste.Base();
    const TCasDeplacement cas(base);
    // To be set before Lancer, which makes the copy. The real base exists already and is not
    // touched by it.
    liste.Instanciateur->PreparerCopie = &TCasDeplacement::PreparerCopie;
    const TPtr<TFauxServiceRencontre> reel = TFauxServiceRencontre::Installer(base);
    const TPtr<TServicePlacementParBatchEssai> service =
        TServicePlacementParBatchEssai::Installer(base);
    // As the placement service replays a meeting batch.
    service->PendantRencontres = [&](const TBatchR &ABatch) {
        for (const TPose<TypePlacementRencontre> &p : ABatch) {
            const TypePlacementRencontre &r = p.Placement;
            // Echec is looked at before the place: a failed meeting is EnEchec whatever its place,
            // and only then does a place, or the lack of one, choose between Pose and APoser.
            const TypeEtatCours etat = r.Echec ? EnEchec
                                       : r.Place != TypePlacementRencontre::PlaceSansRencontre
                                           ? Pose
                                           : APoser;
            // The pose's number is used directly on the real base, so the batch must reach the
            // service already translated from the copy's numbers.
            reel->Placer(p.CoursPose, etat, r.Place, 0, false, {});
        }
    };
    const TPtr<TCalculRencontresEssai> calcul = Creer<TCalculRencontresEssai>(cas.Session);
    TBaseXi *copie = nullptr;
    bool extraite = false;
    calcul->Calcul = [&](TBaseXi &ALocale, TBaseXi &) {
        copie = &ALocale;
        auto &locale = static_cast<TBaseEcoleEssai &>(ALocale);
        // The copy takes the real base's extraction of the session's meetings again.
        const uint32_t m =
            locale.XiRencontre->NumeroDeIdent(base.XiRencontre->IdentDeNumero(cas.M));
        TypeRencontre r = locale.XiRencontre->GetExistant(m);
        // Turned off first, so that a true value read back below can only come from
        // RecopierEtatsExtraction.
        r.EstExtraite = false;
        locale.XiRencontre->Modifier(m, r);
        TUtilitaireCalculBatchRencontre::RecopierEtatsExtraction(cas.Session, base, locale);
        extraite = locale.XiRencontre->GetExistant(m).EstExtraite;
        // The copy needs a service of its own, as the one installed earlier belongs to the real
        // base.
        TFauxServiceRencontre::Installer(locale);
        const TPtr<TBatchPosesRencontres> batch = Creer<TBatchPosesRencontres>(&ALocale, true);
        TResoluteurRencontre resoluteur(locale, cas.Session);
        resoluteur.ResoudreEchecs(
            4,
            [&](const TBatchPosesRencontres &ABatch) {
                // What the solver reports is gathered in its order into a single batch, and the
                // service must then be called just once.
                for (const TPose<TypePlacementRencontre> &p : ABatch) batch->Ajouter(p);
            },
            nullptr);
        return TPtr<TBatchR>(batch.get());
    };
    EXPECT_TRUE(calcul->Lancer(base, {}).EstVide());
    calcul->Free();
    ASSERT_EQ(service->Rencontres.size(), 1);
    EXPECT_EQ(service->Bases, QList<TBaseXi *>{&base});
    EXPECT_NE(copie, static_cast<TBaseXi *>(&base));
    EXPECT_TRUE(extraite);
    const TypeRencontre &m = base.XiRencontre->GetExistant(cas.M);
    EXPECT_EQ(m.Etat, Pose);
    // M lasts 10 and takes 1020 to 1029, the only time its teacher has. A and B, 5 minutes each,
    // give way and follow at 1030 and 1035, where the guardian is free again.
    EXPECT_EQ(m.Place, 1020u);
    EXPECT_EQ(base.XiRencontre->GetExistant(cas.A).Place, 1030u);
    EXPECT_EQ(base.XiRencontre->GetExistant(cas.B).Place, 1035u);
    // Created after the replay, so it judges the real base in its final state.
    TEvaluateurRencontre e(base);
    for (uint32_t r : base.XiRencontre->RencontresDeSession(cas.Session)) {
        const TypeRencontre &l = base.XiRencontre->GetExistant(r);
        TValeursPlaces *v = nullptr;
        TDiagnostics *d = nullptr;
        e.EvaluerRencontre(r, false, {}, v, d);
        EXPECT_TRUE(v->Possible(1, int32_t(l.Place))) << r << " à " << l.Place;
    }
    EXPECT_EQ(liste.Ouvertes(), QList<uint32_t>{0});
}

// The councils of the session take the source's extraction in the target, found by their
// identifiers; another session's councils keep theirs.
TEST(UtilitaireCalculBatchConseil, RecopierEtatsExtraction) {
    const TPtr<TBaseEcoleEssai> source = CreerBaseEcoleEssai(), cible = CreerBaseEcoleEssai();
    // The first index is the base, 0 for the source and 1 for the target; the second is the
    // session, 0 for the one copied and 1 for the other.
    uint32_t session = 0, autre = 0, k[2][2] = {};
    // The same rows made in the same order in both bases, so that they match by identifier.
    // session and autre keep the numbers of the last pass, those of the target, and session then
    // serves for both bases.
    for (TBaseEcoleEssai *b : {source.get(), cible.get()}) {
        session = CreerSessionConseil(*b, 45180, 45184);
        autre = CreerSessionConseil(*b, 45180, 45184);
        const int32_t i = b == source.get() ? 0 : 1;
        k[i][0] = CreerConseil(*b, session, 0, Pose);
        k[i][1] = CreerConseil(*b, autre, 0, Pose);
    }
    const auto extraire = [](TBaseEcoleEssai &ABase, uint32_t AConseil, bool AExtrait) {
        TypeConseilDeClasse c = ABase.XiConseilDeClasse->GetExistant(AConseil);
        c.EstExtrait = AExtrait;
        ABase.XiConseilDeClasse->Modifier(AConseil, c);
    };
    // Source and target start with opposite values for both councils. After the copy, false shows
    // a value that was taken over and true one that was left alone.
    extraire(*source, k[0][0], false);
    extraire(*source, k[0][1], false);
    extraire(*cible, k[1][0], true);
    extraire(*cible, k[1][1], true);
    TUtilitaireCalculBatchConseil::RecopierEtatsExtraction(session, *source, *cible);
    EXPECT_FALSE(cible->XiConseilDeClasse->GetExistant(k[1][0]).EstExtrait);
    EXPECT_TRUE(cible->XiConseilDeClasse->GetExistant(k[1][1]).EstExtrait);
}
