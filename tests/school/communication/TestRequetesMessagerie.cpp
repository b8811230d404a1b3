#include "school/communication/RequetesMessagerie.h"

#include "school/communication/MessagerieEssai.h"

#include "school/communication/Alerte.h"
#include "school/communication/ContexteMessage.h"
#include "school/communication/GenreMessage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRequetesMessagerieEssai : TMessagerieEssai {
    TRequetesMessagerie &Q = *Base->RequetesMessagerie;
    // Teachers and staff accepting guardians and pupils, or neither.
    uint32_t ProfOuvert = Professeur(u"Ouvert"_s, {CC_Responsable, CC_Eleve});
    uint32_t ProfFerme = Professeur(u"Ferme"_s);
    uint32_t PersoOuvert = Personnel(u"OUVERT"_s, {CC_Responsable, CC_Eleve});
    uint32_t PersoFerme = Personnel(u"FERME"_s);
    uint32_t Parent = Responsable(u"Parent"_s), ParentInterdit = Responsable(u"Muet"_s, true);
    uint32_t Lea = Eleve(u"Durand"_s), Tom = Eleve(u"Petit"_s, true);

    // A sent message of ASender with its possessions: the sender's, then one per recipient.
    uint32_t Envoyer(TypeIndividuAuteur AEmetteur, std::initializer_list<TypeIndividuAuteur> ADest,
                     TDateTime AEnvoi = 45000, TypeStatutMessage AStatut = SM_Envoye) {
        const uint32_t m = Message(AEmetteur.Numero, AEmetteur.Genre, AEnvoi, AStatut);
        Possession(m, AEmetteur.Numero, AEmetteur.Genre, RIM_Emetteur);
        for (const TypeIndividuAuteur &d : ADest) Possession(m, d.Numero, d.Genre);
        return m;
    }
    static TypeIndividuAuteur I(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) {
        return IndividuAuteur(ANumero, AGenre);
    }
    static TypeEnsembleCardinal Ens(std::initializer_list<uint32_t> A) { return A; }
};
} // namespace

// Who may write to whom, in the order of the cases.
TEST_F(TRequetesMessagerieEssai, PeutEchanger) {
    const struct {
        TypeIndividuAuteur A, B;
        bool Attendu;
    } cas[] = {
        {I(ParentInterdit, GIA_Responsable), I(ParentInterdit, GIA_Responsable), true},
        {I(ParentInterdit, GIA_Responsable), I(ProfOuvert, GIA_Professeur), false},
        {I(ParentInterdit, GIA_Responsable), I(Lea, GIA_Eleve), false},
        {I(Parent, GIA_Responsable), I(ProfOuvert, GIA_Professeur), true},
        {I(Parent, GIA_Responsable), I(ProfFerme, GIA_Professeur), false},
        {I(Parent, GIA_Responsable), I(PersoOuvert, GIA_Personnel), true},
        {I(Parent, GIA_Responsable), I(PersoFerme, GIA_Personnel), false},
        {I(Parent, GIA_Responsable), I(Lea, GIA_Eleve), true},
        {I(Parent, GIA_Responsable), I(ParentInterdit, GIA_Responsable), true},
        {I(Parent, GIA_Responsable), I(0, GIA_Administratif), false},
        {I(Tom, GIA_Eleve), I(ProfOuvert, GIA_Professeur), false},
        {I(Lea, GIA_Eleve), I(ProfOuvert, GIA_Professeur), true},
        {I(Lea, GIA_Eleve), I(PersoFerme, GIA_Personnel), false},
        {I(Lea, GIA_Eleve), I(Tom, GIA_Eleve), true},
        {I(ProfFerme, GIA_Professeur), I(ProfOuvert, GIA_Professeur), true},
        {I(ProfOuvert, GIA_Professeur), I(ProfFerme, GIA_Professeur), true},
        {I(ProfFerme, GIA_Professeur), I(PersoFerme, GIA_Personnel), true},
        {I(ProfFerme, GIA_Professeur), I(Lea, GIA_Eleve), false},
        {I(ProfOuvert, GIA_Professeur), I(Lea, GIA_Eleve), true},
        {I(PersoOuvert, GIA_Personnel), I(Parent, GIA_Responsable), true},
        {I(PersoFerme, GIA_Personnel), I(Parent, GIA_Responsable), false},
        {I(ProfOuvert, GIA_Professeur), I(0, GIA_Administratif), false},
        {I(0, GIA_Administratif), I(ProfOuvert, GIA_Professeur), false},
        {I(0, GIA_Administratif), I(0, GIA_Administratif), true},
        // A missing row reads as false.
        {I(999, GIA_Professeur), I(Lea, GIA_Eleve), false},
        {I(Lea, GIA_Eleve), I(999, GIA_Professeur), false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.PeutEchanger(c.A.Numero, c.A.Genre, c.B.Numero, c.B.Genre), c.Attendu)
            << int(c.A.Genre) << ' ' << c.A.Numero << " -> " << int(c.B.Genre) << ' ' << c.B.Numero;
}

// The dictionaries hold the five genres, empty or not; the staff gate of the visible
// participants; a viewer sees himself only when he wrote to himself.
TEST_F(TRequetesMessagerieEssai, Participants) {
    const uint32_t m =
        Envoyer(I(ProfOuvert, GIA_Professeur),
                {I(ProfOuvert, GIA_Professeur), I(Lea, GIA_Eleve), I(Parent, GIA_Responsable)});
    // An internship tutor holds no possession the checked creation makes; an older file's
    // row may still name one.
    Base->XiPossessionMessage->Ajouter(
        TypePossessionMessage{Base->XiPossessionMessage->DernierIdent() + 1, m, GIA_MaitreDeStage,
                              0, RIM_Destinataire, false});
    Possession(m, Tom, GIA_Eleve, RIM_DestinataireCache);

    const TDicoTypeIndividuEnsemble participants = Q.ParticipantsDuMessage(m);
    EXPECT_EQ(participants.size(), 5);
    EXPECT_EQ(participants.value(GIA_Professeur), Ens({ProfOuvert}));
    EXPECT_EQ(participants.value(GIA_Eleve), Ens({Lea, Tom}));
    EXPECT_TRUE(participants.value(GIA_Personnel).IsEmpty());
    EXPECT_TRUE(participants.contains(GIA_Administratif));
    EXPECT_FALSE(participants.contains(GIA_MaitreDeStage));
    EXPECT_EQ(Q.NombreParticipants(m), 4);
    EXPECT_EQ(Q.NombreDestinataires(m), 4);
    EXPECT_TRUE(Q.EmetteurEstDestinataire(m));

    // The sender sees himself, the others see him once.
    const TDicoTypeIndividuEnsemble vusParProf =
        Q.ParticipantsVisibles(m, ProfOuvert, GIA_Professeur);
    EXPECT_EQ(vusParProf.value(GIA_Professeur), Ens({ProfOuvert}));
    EXPECT_EQ(vusParProf.value(GIA_Eleve), Ens({Lea, Tom}));
    const TDicoTypeIndividuEnsemble vusParLea = Q.ParticipantsVisibles(m, Lea, GIA_Eleve);
    EXPECT_EQ(vusParLea.value(GIA_Professeur), Ens({ProfOuvert}));
    EXPECT_EQ(vusParLea.value(GIA_Eleve), Ens({Tom}));
    EXPECT_EQ(Q.NombreParticipantsVisibles(m, Lea, GIA_Eleve), 3);
    EXPECT_EQ(Q.NombreParticipantsVisibles(m, 0, GIA_Administratif), 0);
    EXPECT_EQ(Q.ParticipantsVisibles(999, Lea, GIA_Eleve).size(), 5);

    // Among staff who accept no pupils, a pupil sees nobody, not even other pupils, but
    // himself when he wrote to himself.
    const uint32_t ferme =
        Envoyer(I(Lea, GIA_Eleve),
                {I(Lea, GIA_Eleve), I(ProfFerme, GIA_Professeur), I(PersoFerme, GIA_Personnel),
                 I(Tom, GIA_Eleve), I(Parent, GIA_Responsable)});
    const TDicoTypeIndividuEnsemble vus = Q.ParticipantsVisibles(ferme, Lea, GIA_Eleve);
    EXPECT_EQ(vus.size(), 5);
    for (const TypeGenreIndividuAuteur g : GenresParticipantsMessage)
        EXPECT_EQ(vus.value(g), g == GIA_Eleve ? Ens({Lea}) : Ens({})) << int(g);
    EXPECT_EQ(Q.NombreParticipantsVisibles(ferme, Tom, GIA_Eleve), 0);
    EXPECT_FALSE(Q.EmetteurEstDestinataire(m + 999));
}

// A reply narrowing three participants to two is private, unless it is a draft; the climb
// through the viewer's sources.
TEST_F(TRequetesMessagerieEssai, ReponsesPrivees) {
    const auto prof = I(ProfOuvert, GIA_Professeur), lea = I(Lea, GIA_Eleve),
               parent = I(Parent, GIA_Responsable);
    const uint32_t source = Envoyer(prof, {lea, parent});
    const uint32_t reponse = Envoyer(lea, {prof});
    const uint32_t brouillon = Envoyer(lea, {prof}, 45000, SM_Brouillon);
    const uint32_t suite = Envoyer(prof, {lea});
    Lien(source, reponse);
    Lien(source, brouillon, LM_Brouillon);
    Lien(reponse, suite);

    EXPECT_TRUE(Q.EstReponsePrivee(source, reponse));
    EXPECT_TRUE(Q.EstReponsePrivee(source, reponse, 3, 2));
    EXPECT_FALSE(Q.EstReponsePrivee(source, reponse, 2, 2));
    EXPECT_FALSE(Q.EstReponsePrivee(source, brouillon));
    EXPECT_FALSE(Q.EstReponsePrivee(reponse, source));

    const uint32_t possSource = P.NumeroPossession(source, Lea, GIA_Eleve, RIM_Destinataire);
    const uint32_t possReponse = P.NumeroPossession(reponse, Lea, GIA_Eleve, RIM_Emetteur);
    const uint32_t liste[] = {possSource, possReponse};
    EXPECT_TRUE(Q.EstDansEchangePrive(reponse, liste));
    // From the follow-up, the viewer holds the reply, whose source is the private one's.
    EXPECT_TRUE(Q.EstDansEchangePrive(suite, liste));
    EXPECT_FALSE(Q.EstDansEchangePrive(suite, std::span(liste + 1, 0)));
    EXPECT_FALSE(Q.EstDansEchangePrive(source, liste));
}

// Links a damaged file left in a cycle end every climb and walk.
TEST_F(TRequetesMessagerieEssai, Cycles) {
    const auto prof = I(ProfOuvert, GIA_Professeur), lea = I(Lea, GIA_Eleve);
    const uint32_t a = Envoyer(prof, {lea}), b = Envoyer(prof, {lea});
    // A forwards B and B forwards A.
    Lien(b, a, LM_Transfert);
    Lien(a, b, LM_Transfert);
    EXPECT_EQ(Q.MessagesTransferesDuMessage(a), TypeListeCardinal{b});
    EXPECT_EQ(Q.MessagesTransferesDuMessage(b), TypeListeCardinal{a});

    // C answers D and D answers C; Lea holds neither as a labelled sent message.
    const uint32_t c = Envoyer(prof, {lea}), d = Envoyer(lea, {prof});
    Lien(c, d);
    Lien(d, c);
    EXPECT_EQ(Q.SourcesNonPossedees(c, Lea, GIA_Eleve), TypeListeCardinal{d});
    const uint32_t possessions[] = {P.NumeroPossession(c, Lea, GIA_Eleve, RIM_Destinataire),
                                    P.NumeroPossession(d, Lea, GIA_Eleve, RIM_Emetteur)};
    EXPECT_FALSE(Q.EstDansEchangePrive(c, possessions));
}

// Forwards inside forwards, latest sent first, equal dates in the walk's order; only those
// whose forwarder took part in them.
TEST_F(TRequetesMessagerieEssai, MessagesTransferes) {
    const auto prof = I(ProfOuvert, GIA_Professeur), lea = I(Lea, GIA_Eleve),
               parent = I(Parent, GIA_Responsable);
    const uint32_t m = Envoyer(prof, {lea}, 45010);
    const uint32_t t1 = Envoyer(lea, {prof}, 45001), t2 = Envoyer(parent, {prof}, 45005);
    const uint32_t t11 = Envoyer(lea, {prof}, 45001), t12 = Envoyer(lea, {prof}, 45003);
    const uint32_t etranger = Envoyer(parent, {lea}, 45009);
    Lien(t1, m, LM_Transfert);
    Lien(t2, m, LM_Transfert);
    Lien(etranger, m, LM_Transfert);
    Lien(t11, t1, LM_Transfert);
    Lien(t12, t1, LM_Transfert);

    EXPECT_EQ(Q.MessagesTransferesDuMessage(m), (TypeListeCardinal{t2, t12, t1, t11}));
    EXPECT_EQ(Q.MessagesTransferesDuMessage(t2), TypeListeCardinal{});
    EXPECT_EQ(Q.MessagesTransferesDuMessage(999), TypeListeCardinal{});
}

// Labelled and unread possessions, the sources not held, the latest report.
TEST_F(TRequetesMessagerieEssai, PossessionsEtSources) {
    const auto prof = I(ProfOuvert, GIA_Professeur), lea = I(Lea, GIA_Eleve);
    const uint32_t recu = Etiquette(u"Reçus"_s), perso = Etiquette(u"Perso"_s);
    const uint32_t m1 = Envoyer(prof, {lea}), m2 = Envoyer(prof, {lea}), m3 = Envoyer(lea, {prof});
    const uint32_t b = Envoyer(lea, {prof}, 45000, SM_Brouillon);
    const uint32_t p1 = P.NumeroPossession(m1, Lea, GIA_Eleve, RIM_Destinataire);
    const uint32_t p2 = P.NumeroPossession(m2, Lea, GIA_Eleve, RIM_Destinataire);
    const uint32_t p3 = P.NumeroPossession(m3, Lea, GIA_Eleve, RIM_Emetteur);
    const uint32_t pb = P.NumeroPossession(b, Lea, GIA_Eleve, RIM_Emetteur);
    Etiqueter(p1, recu);
    Etiqueter(p3, perso);
    Etiqueter(pb, perso);
    TypePossessionMessage lue = P.GetExistant(p3);
    lue.Lu = true;
    P.Modifier(p3, lue);

    EXPECT_EQ(Q.PossessionsEtiquetees(Lea, GIA_Eleve, SM_Envoye), (TCardinalDynArray{p1, p3}));
    EXPECT_EQ(Q.PossessionsEtiquetees(Lea, GIA_Eleve, SM_Brouillon), TCardinalDynArray{pb});
    EXPECT_EQ(Q.PossessionsEtiqueteesDeRole(Lea, GIA_Eleve, RIM_Emetteur, SM_Envoye),
              TCardinalDynArray{p3});
    EXPECT_EQ(Q.PossessionsNonLues(Lea, GIA_Eleve), TCardinalDynArray{p1});
    (void)p2;

    // m3 answers m2, which answers m1: Lea holds m1 labelled, not m2.
    Lien(m1, m2);
    Lien(m2, m3);
    EXPECT_EQ(Q.SourcesNonPossedees(m3, Lea, GIA_Eleve), TypeListeCardinal{m2});
    EXPECT_EQ(Q.SourcesNonPossedees(m1, Lea, GIA_Eleve), TypeListeCardinal{});

    // Lea's reports of m1: the latest of hers.
    const uint32_t s1 = Envoyer(lea, {}, 45002), s2 = Envoyer(lea, {}, 45007);
    const uint32_t s3 = Envoyer(prof, {}, 45009);
    Lien(m1, s1, LM_Signalement);
    Lien(m1, s2, LM_Signalement);
    Lien(m1, s3, LM_Signalement);
    EXPECT_EQ(Q.DateDernierSignalement(m1, Lea, GIA_Eleve), 45007);
    EXPECT_EQ(Q.DateDernierSignalement(m2, Lea, GIA_Eleve), 0.0);
}

// Labels sorted by text; the categories leave the system folders out.
TEST_F(TRequetesMessagerieEssai, EtiquettesTriees) {
    const uint32_t m = Envoyer(I(Lea, GIA_Eleve), {});
    const uint32_t p = P.PossessionsDuMessage(m).front();
    const uint32_t z = Etiquette(u"Zèbre"_s), a = Etiquette(u"abeille"_s);
    const uint32_t boite = Etiquette(u"Boite"_s, OCEM_Pre_Reception);
    const uint32_t bleu = Etiquette(u"Bleu"_s, OCEM_Expl_Bleu);
    for (const uint32_t e : {z, a, boite, bleu}) Etiqueter(p, e);
    EXPECT_EQ(Q.EtiquettesTrieesDeLaPossession(p), (TypeListeCardinal{a, bleu, boite, z}));
    EXPECT_EQ(Q.CategoriesDeLaPossession(p), (TypeListeCardinal{a, bleu, z}));
    EXPECT_EQ(Q.EtiquettesTrieesDeLaPossession(999), TypeListeCardinal{});
}

// The message with most participants, drafts skipped, the first on a tie; the latest draft
// reply of the individual still a draft.
TEST_F(TRequetesMessagerieEssai, PlusDeParticipantsEtBrouillons) {
    const auto prof = I(ProfOuvert, GIA_Professeur), lea = I(Lea, GIA_Eleve),
               tom = I(Tom, GIA_Eleve), parent = I(Parent, GIA_Responsable);
    const uint32_t deux = Envoyer(prof, {lea}), deuxBis = Envoyer(prof, {tom});
    const uint32_t quatre = Envoyer(prof, {lea, tom, parent}, 45000, SM_Brouillon);
    const auto premiere = [&](uint32_t AMessage) {
        return P.PossessionsDuMessage(AMessage).front();
    };
    const uint32_t liste[] = {premiere(deux), premiere(quatre), premiere(deuxBis)};
    EXPECT_EQ(Q.MessageAuPlusDeParticipants(liste), deux);
    EXPECT_EQ(Q.MessageAuPlusDeParticipants(std::span(liste + 1, 1)), 0u);

    const uint32_t source = Envoyer(prof, {lea});
    const uint32_t ancien = Envoyer(lea, {prof}, 45001, SM_Brouillon);
    const uint32_t recent = Envoyer(lea, {prof}, 45003, SM_Brouillon);
    const uint32_t autre = Envoyer(tom, {prof}, 45005, SM_Brouillon);
    const uint32_t envoye = Envoyer(lea, {prof}, 45009, SM_Envoye);
    for (const uint32_t r : {ancien, recent, autre, envoye}) Lien(source, r, LM_Brouillon);
    EXPECT_EQ(Q.BrouillonDeReponse(Lea, GIA_Eleve, source), recent);
    EXPECT_EQ(Q.BrouillonDeReponse(Parent, GIA_Responsable, source), 0u);
}

// A closed alert's message; a message may go when nobody labels it and it was neither
// forwarded nor reported.
TEST_F(TRequetesMessagerieEssai, AlertesEtSuppression) {
    TypeAlerte alerte{};
    alerte.Cloturee = true;
    const uint32_t a = Base->XiAlerte->Creer(alerte);
    const uint32_t m = Envoyer(I(ProfOuvert, GIA_Professeur), {});
    TypeMessage r = M.GetExistant(m);
    r.Genre = GM_Alerte;
    r.Contexte = TypeContexteMessage::CM_Alerte;
    r.NumeroContexte = a;
    M.Modifier(m, r);
    EXPECT_TRUE(Q.EstAlerteCloturee(m));
    alerte = Base->XiAlerte->GetExistant(a);
    alerte.Cloturee = false;
    Base->XiAlerte->Modifier(a, alerte);
    EXPECT_FALSE(Q.EstAlerteCloturee(m));
    EXPECT_FALSE(Q.EstAlerteCloturee(999));

    const auto lea = I(Lea, GIA_Eleve);
    const uint32_t libre = Envoyer(lea, {}), etiquete = Envoyer(lea, {});
    const uint32_t signale = Envoyer(lea, {}), transfere = Envoyer(lea, {});
    Etiqueter(P.PossessionsDuMessage(etiquete).front(), Etiquette(u"E"_s));
    Lien(signale, Envoyer(lea, {}), LM_Signalement);
    Lien(transfere, Envoyer(lea, {}), LM_Transfert);
    EXPECT_TRUE(Q.EstMessageSupprimable(libre));
    EXPECT_FALSE(Q.EstMessageSupprimable(etiquete));
    EXPECT_FALSE(Q.EstMessageSupprimable(signale));
    EXPECT_FALSE(Q.EstMessageSupprimable(transfere));
}
