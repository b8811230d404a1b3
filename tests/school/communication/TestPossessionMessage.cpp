#include "school/communication/PossessionMessage.h"

#include "school/communication/MessagerieEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TPossessionsEssai : TMessagerieEssai {
    uint32_t Prof = Professeur(u"Martin"_s), Lea = Eleve(u"Durand"_s);
};
} // namespace

// One person sending a message to himself holds it twice; the look-ups by message, person,
// genre and role.
TEST_F(TPossessionsEssai, EmetteurEtDestinataire) {
    const uint32_t m = Message(Prof, GIA_Professeur), autre = Message();
    const uint32_t envoi = Possession(m, Prof, GIA_Professeur, RIM_Emetteur);
    const uint32_t recu = Possession(m, Prof, GIA_Professeur, RIM_Destinataire);
    const uint32_t copie = Possession(m, Lea, GIA_Eleve, RIM_DestinataireCopie);
    Possession(autre, Lea, GIA_Eleve, RIM_DestinataireCache);

    EXPECT_EQ(P.PossessionsDuMessagePourIndividu(m, Prof, GIA_Professeur),
              (TCardinalDynArray{envoi, recu}));
    EXPECT_TRUE(P.EstDestinataire(Prof, GIA_Professeur, m));
    EXPECT_TRUE(P.EstParticipant(Prof, GIA_Professeur, m));
    EXPECT_TRUE(P.EstDestinataire(Lea, GIA_Eleve, autre));
    EXPECT_FALSE(P.EstParticipant(Prof, GIA_Professeur, autre));
    // The same number under another genre is another person.
    EXPECT_FALSE(P.EstParticipant(Prof, GIA_Personnel, m));

    EXPECT_EQ(P.NumeroPossession(m, Lea, GIA_Eleve, RIM_DestinataireCopie), copie);
    EXPECT_EQ(P.NumeroPossession(m, Lea, GIA_Eleve, RIM_Destinataire), 0u);
    // By individual number: the pupil was made before the teacher.
    EXPECT_EQ(P.PossessionsDuMessage(m), (TCardinalDynArray{copie, envoi, recu}));
    EXPECT_EQ(P.PossessionsDuMessageDeGenre(m, GIA_Eleve), TCardinalDynArray{copie});
    EXPECT_EQ(P.PossessionsDeLIndividu(Lea, GIA_Eleve).size(), 2);
    EXPECT_EQ(P.IndividusDuMessage(m, GIA_Professeur, RIM_Destinataire), TCardinalDynArray{Prof});
    EXPECT_EQ(P.IndividusDuMessage(m, GIA_Eleve, RIM_Destinataire), TCardinalDynArray{});
    EXPECT_EQ(P.PossessionEmetteur(m), envoi);
    EXPECT_EQ(P.PossessionEmetteur(autre), 0u);
    EXPECT_EQ(P.GetNumeroMessage(copie), m);

    // One person holds a message once per role.
    EXPECT_THROW(Possession(m, Prof, GIA_Professeur, RIM_Emetteur), EExceptionCreationImpossible);
}

// Two senders give no sender; a missing or deleted possession no message.
TEST_F(TPossessionsEssai, CasLimites) {
    const uint32_t m = Message();
    Possession(m, Prof, GIA_Professeur, RIM_Emetteur);
    const uint32_t p = Possession(m, Lea, GIA_Eleve, RIM_Emetteur);
    EXPECT_EQ(P.PossessionEmetteur(m), 0u);

    EXPECT_EQ(P.GetNumeroMessage(0), 0u);
    P.Supprimer({p});
    EXPECT_EQ(P.GetNumeroMessage(p), 0u);

    // A holder of number 0 passes the reference check; a missing one does not, nor a
    // missing message.
    EXPECT_NE(Possession(m, 0, GIA_Eleve), 0u);
    EXPECT_THROW(Possession(m, 999, GIA_Eleve), EExceptionReferencementInvalide);
    EXPECT_THROW(Possession(999, Lea, GIA_Eleve), EExceptionReferencementInvalide);
    EXPECT_THROW(Possession(0, Lea, GIA_Eleve), EExceptionReferencementInvalide);
}

// Labels on possessions; what still refers to a message, a possession or a label keeps it.
TEST_F(TPossessionsEssai, Etiquettes) {
    const uint32_t m = Message();
    const uint32_t p1 = Possession(m, Lea, GIA_Eleve), p2 = Possession(m, Prof, GIA_Professeur);
    const uint32_t a = Etiquette(u"A"_s), b = Etiquette(u"B"_s);
    const uint32_t l1 = Etiqueter(p1, b), l2 = Etiqueter(p1, a), l3 = Etiqueter(p2, a);

    EXPECT_EQ(EP.NumeroRelation(p1, b), l1);
    EXPECT_EQ(EP.NumeroRelation(p2, b), 0u);
    EXPECT_EQ(EP.EtiquettesDeLaPossession(p1), (TypeListeCardinal{a, b}));
    EXPECT_EQ(EP.EtiquettesDeLaPossession(999), TypeListeCardinal{});
    EXPECT_EQ(EP.PossessionsDeLEtiquette(a), (TypeListeCardinal{p1, p2}));
    EXPECT_EQ(EP.RelationsDeLEtiquette(a), (TCardinalDynArray{l2, l3}));
    EXPECT_EQ(EP.RelationsDeLaPossession(p1), (TCardinalDynArray{l2, l1}));
    EXPECT_THROW(Etiqueter(p1, a), EExceptionCreationImpossible);
    EXPECT_THROW(Etiqueter(p1, 0), EExceptionReferencementInvalide);

    EXPECT_THROW(M.Supprimer({m}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(P.Supprimer({p2}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(E.Supprimer({a}), EExceptionReferencementArticleSurSuppression);
    EP.Supprimer({l3});
    P.Supprimer({p2});
    EXPECT_EQ(P.PossessionsDuMessage(m), TCardinalDynArray{p1});
}
