/*
 * Checks what happens to sent letters and text messages when a guardian they name goes away. A
 * table of cases pairs recipient and target before the call with what each must be after it. All
 * rows are created first, then each of the two services is called once for the same guardian, and
 * every row is compared with its case by index.
 */
#include "services/responsables/ServicesResponsablesEssai.h"

#include "school/communication/SMSEnvoye.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The persons of the cases: the guardian who goes, another guardian, and a pupil who holds
// the same number as the guardian (another person all the same); None names nobody.
enum Personne { Lui, Autre, ElevePareil, Aucun };
struct CasEnvoi {
    Personne Destinataire, Cible;
    Personne DestinataireApres, CibleApres;
};
// In the second row, for example, the letter goes to Autre about Lui: the recipient stays and the
// target number becomes 0. The rows with ElevePareil catch a comparison made on the number without
// the genre.
const CasEnvoi cas[] = {
    {Lui, ElevePareil, Aucun, ElevePareil},
    {Autre, Lui, Autre, Aucun},
    {Lui, Lui, Aucun, Aucun},
    {ElevePareil, ElevePareil, ElevePareil, ElevePareil},
    {Autre, ElevePareil, Autre, ElevePareil},
};

struct ServicesEnvoyes : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesResponsablesEssai Services{*Base};
    // Indexed by Personne. The entry for Aucun is never filled, so its 0 is the number expected
    // once a person is no longer named.
    uint32_t Numeros[4] = {};

    ServicesEnvoyes() {
        Services.Responsables->Creer(u"Martin"_s, u"Paul"_s, {}, 0, Numeros[Lui]);
        Services.Responsables->Creer(u"Durand"_s, u"Anne"_s, {}, 0, Numeros[Autre]);
        // Pupils are created until the last one reaches the guardian's number. Should the
        // numbering jump past it, the assertion at the start of the case stops the test.
        while (Numeros[ElevePareil] < Numeros[Lui])
            Numeros[ElevePareil] = Base->CreerEleve(u"Petit"_s);
    }
    // Aucun would come out as a guardian here, but the cases use it only in the expected columns.
    static TypeGenreIndividu Genre(Personne AP) {
        return AP == ElevePareil ? GI_Eleve : GI_Responsable;
    }
};

} // namespace

TEST_F(ServicesEnvoyes, LesEnvoisRestentSansNommerLaPersonne) {
    QList<uint32_t> lettres, sms;
    ASSERT_EQ(Numeros[ElevePareil], Numeros[Lui]);
    for (const CasEnvoi &c : cas) {
        TypeLettreEnvoyeeCP l = Base->XiLettreEnvoyee->Defaut();
        l.GenreDestinataire_ = Genre(c.Destinataire);
        l.NumeroDestinataire = Numeros[c.Destinataire];
        l.NomDestinataire = u"Nom envoyé"_s;
        l.GenreCible_ = Genre(c.Cible);
        l.NumeroCible = Numeros[c.Cible];
        lettres.append(Base->XiLettreEnvoyee->Creer(l));
        TypeSMSEnvoyeCP s = Base->XiSMSEnvoye->Defaut();
        // The number of messages made so far gives each one its own identifier, 0 to 4.
        s.DvSMID = QString::number(sms.size());
        s.GenreDestinataire_ = Genre(c.Destinataire);
        s.NumeroDestinataire = Numeros[c.Destinataire];
        s.GenreCible_ = Genre(c.Cible);
        s.NumeroCible = Numeros[c.Cible];
        sms.append(Base->XiSMSEnvoye->Creer(s));
    }
    Services.Liste.GetService<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(
        GI_Responsable, Numeros[Lui]);
    Services.Liste.GetService<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(
        GI_Responsable, Numeros[Lui]);
    // The lists were filled in the order of the cases, so one index serves the letter, the message
    // and the expected result.
    for (qsizetype i = 0; i < lettres.size(); ++i) {
        const TypeLettreEnvoyeeCP l = Base->XiLettreEnvoyee->GetExistant(lettres[i]);
        EXPECT_EQ(l.NumeroDestinataire, Numeros[cas[i].DestinataireApres]) << i;
        EXPECT_EQ(l.NumeroCible, Numeros[cas[i].CibleApres]) << i;
        // The name written at sending time stays, even where the number is cleared.
        EXPECT_EQ(l.NomDestinataire, u"Nom envoyé"_s) << i;
        const TypeSMSEnvoyeCP s = Base->XiSMSEnvoye->GetExistant(sms[i]);
        EXPECT_EQ(s.NumeroDestinataire, Numeros[cas[i].DestinataireApres]) << i;
        EXPECT_EQ(s.NumeroCible, Numeros[cas[i].CibleApres]) << i;
    }
}
