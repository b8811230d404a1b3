/*
 * Compares a service called directly with the same service called through a client proxy and a
 * channel that carries bytes. Refusals, results and row numbers each make the trip, and what
 * arrives must match what the service gave or received. Row numbers are the delicate part, since
 * they cross as identifiers and are turned back into numbers on the other side. Other cases write
 * a partial result by hand to compare tolerant and strict handling of a missing row, and check
 * that a local service cannot be called remotely.
 */
#include "services/socle/EssaiServices.h"
#include "services/support/AllerRetourService.h"

#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "data/tables/coeur/CustomXi.h"

namespace {

struct TEssaiAllerRetour : TEssaiServices {
    // The list and the base belong to the parent fixture and exist by now. Client is obtained from
    // Route, so Route has to stay above it.
    TAllerRetourService Route{Liste, *Base, IServiceSallesEssai::IID};
    TPtr<IServiceSallesEssai> Client = Route.Client<IServiceSallesEssai>();

    // The refusal the caller receives, raised again from its bytes.
    TObjetPossede<EExceptionSerialisable> Refus(int32_t ACode) {
        try {
            Client->Refuser(ACode);
        } catch (const EExceptionSerialisable &e) {
            // The caught exception lives only as long as this handler. Reading it back from its
            // bytes gives the caller an object of its own and sends its fields through the
            // serialiser once more.
            return DeserialiserException(SerialiserException(e, Route.Canal->Contexte),
                                         Route.Canal->Contexte);
        }
        // An empty pointer means that nothing was raised, which the cases turn into a failure by
        // asserting on it.
        return {};
    }
};

} // namespace

// What the service raised reaches the caller as its own class, message and fields.
TEST_F(TEssaiAllerRetour, LesRefusArriventAvecLeursChamps) {
    ASSERT_TRUE(Client);
    for (int32_t code = 0; code < TServiceSallesEssai::NombreRefus(); ++code) {
        QString classeServeur, messageServeur, titreServeur;
        // This value is no expected refusal, so the comparison below fails if only the client's
        // exception is an ERefusAlignementCours.
        int refusAlignementServeur = -1;
        try {
            // The direct call supplies the reference values, so a new refusal code is covered by
            // the loop without an entry here.
            Direct()->Refuser(code);
        } catch (const EExceptionSerialisable &e) {
            classeServeur = e.ClassName();
            messageServeur = e.Message();
            if (const auto *t = dynamic_cast<const EExceptionSerialisableAvecTitre *>(&e))
                titreServeur = t->Titre();
            if (const auto *r = dynamic_cast<const ERefusAlignementCours *>(&e))
                refusAlignementServeur = r->Refus;
        }
        const auto lue = Refus(code);
        ASSERT_TRUE(lue) << code;
        EXPECT_EQ(lue->ClassName(), classeServeur) << code;
        EXPECT_EQ(lue->Message(), messageServeur) << code;
        if (const auto *t = dynamic_cast<const EExceptionSerialisableAvecTitre *>(lue.get())) {
            EXPECT_EQ(t->Titre(), titreServeur) << code;
        }
        if (const auto *r = dynamic_cast<const ERefusAlignementCours *>(lue.get())) {
            EXPECT_EQ(r->Refus, refusAlignementServeur) << code;
            // Equality alone would also hold if both sides had lost the value, so the number
            // itself is checked.
            EXPECT_EQ(r->Refus, 4) << code;
        }
    }
    // From here on, chosen codes are checked against literal values, for fields that the loop does
    // not compare.
    const auto refus = Refus(0);
    const auto *reference = dynamic_cast<EReferenceInvalide *>(refus.get());
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Numero, 12u);
    // The table's class must come back as the very class that this base uses for its rooms.
    EXPECT_EQ(reference->ClasseXi, Base->XiSalle->ClasseTable());
    const auto vide = Refus(1);
    EXPECT_TRUE(dynamic_cast<EAmenagementDomaineFerie *>(vide.get())->DomaineConflit().EstVide());
    const auto cycles = Refus(2);
    // The same exception class is tried with an empty domain, then with one holding several
    // cycles.
    EXPECT_TRUE(dynamic_cast<EAmenagementDomaineFerie *>(cycles.get())->DomaineConflit() ==
                (TypeNumerosCycles{3, 5, 62}));
    const auto placement = Refus(3);
    EXPECT_TRUE(dynamic_cast<EPlacementCours *>(placement.get())->Obstacles() ==
                (TypeObstaclesSuperposition{rasHorsGrille, rasJourFerie}));
    EXPECT_EQ(placement->Message(), QStringLiteral("Impossible de placer le cours"));
    const auto fairePlace = Refus(4);
    const auto *fp = dynamic_cast<EErreurPoseSubstitutFairePlace *>(fairePlace.get());
    ASSERT_TRUE(fp);
    EXPECT_TRUE(fp->CoursGenants().isEmpty());
    EXPECT_EQ(fp->Place().Place, 7u);
    EXPECT_EQ(fp->Place().Periode, TypeGenrePeriode::SemaineQ);
    EXPECT_EQ(fp->Place().Domaine.Valeur, 0x1Eu);
    EXPECT_EQ(fp->Message(),
              QStringLiteral("Certains cours gênants ne sont pas dépositionnables\r\n"
                             "Présence de jour férié"));
    EXPECT_EQ(Refus(5)->Message(), QStringLiteral("Certains profs sont absents"));
    // This code is counted from the end, so a refusal appended to the service's list changes which
    // one is checked. The case shows that an empty message comes back empty.
    EXPECT_EQ(Refus(TServiceSallesEssai::NombreRefus() - 2)->Message(), QString());
    const auto contenu = Refus(25);
    const auto *c = dynamic_cast<EContenuArticleAvecRefInvalide *>(contenu.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ClasseXi, Base->XiSalle->ClasseTable());
}

TEST_F(TEssaiAllerRetour, LesResultatsRevientnentDeLeurClasse) {
    for (int32_t code = 0; code < TServiceSallesEssai::NombreResultats(); ++code) {
        const TPtr<IResultat> direct = Direct()->Resultat(code);
        const TPtr<IResultat> lu = Client->Resultat(code);
        ASSERT_TRUE(lu) << code;
        // The class name is not on the interface, hence the cast to the implementation; every
        // result the service gives must therefore be a TResultat.
        EXPECT_EQ(static_cast<TResultat *>(lu.get())->ClassName(),
                  static_cast<TResultat *>(direct.get())->ClassName());
        EXPECT_EQ(lu->GetMessage(), direct->GetMessage());
        EXPECT_EQ(lu->EstErreur(), direct->EstErreur());
        EXPECT_EQ(lu->EstAnnulation(), direct->EstAnnulation());
    }
    // The result must also still answer for its specific interface after the trip.
    EXPECT_TRUE(Interroger<IResultatDroitsInsuffisant>(Client->Resultat(2)));
}

TEST_F(TEssaiAllerRetour, UnNumeroPasseParSonIdentifiant) {
    // Numbers and identifiers part: the freed slot is reused, the identifier is new.
    Base->XiSalle->Supprimer({Salles[0]});
    // The room takes the place freed just above, which is how its number and identifier come to
    // differ.
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("N"), 1, 1, 0, false, {}, 0});
    // Without this difference the case could not tell which of the two values had crossed.
    ASSERT_NE(Base->XiSalle->IdentDeNumero(salle), salle);
    EXPECT_EQ(Client->Renvoyer(salle), salle);
    EXPECT_EQ(Client->Renvoyer(0), 0u);
    // The service sees numbers, never identifiers, and 0 arrives unchanged.
    EXPECT_EQ(Service->NumerosRecus, (QList<uint32_t>{salle, 0}));
    // The request carried the identifier.
    const uint32_t ident = Base->XiSalle->IdentDeNumero(salle);
    // The last call was the one with 0, which crosses as four zero bytes.
    EXPECT_EQ(Route.Canal->DerniereRequete, QByteArray(4, 0));
    Client->Renvoyer(salle);
    // The request is nothing but the identifier's four bytes, as they lie in memory.
    EXPECT_EQ(Route.Canal->DerniereRequete, QByteArray(reinterpret_cast<const char *>(&ident), 4));
    // A row that is gone: the call is not sent.
    Service->NumerosRecus.clear();
    // The number has no row, so it has no identifier to send. The empty list checked next shows
    // that the failure came before the service was reached.
    EXPECT_THROW(Client->Renvoyer(Salles[1] + 100), EExceptionArticleInexistant);
    EXPECT_TRUE(Service->NumerosRecus.isEmpty());
}

TEST_F(TEssaiAllerRetour, UnResultatPartielToleranteOuStricte) {
    // The deleted room leaves a number that cannot be translated, while Salles[1] remains as the
    // valid one beside it.
    Base->XiSalle->Supprimer({Salles[2]});
    for (const bool tolerer : {true, false}) {
        const TPtr<IEditionResultatOperationTableau> p =
            CreerResultatSuppressionTableauPartielle(tolerer);
        p->DefinirTable(Base->XiSalle);
        // The failure on the missing room is recorded first, so its position in the list read back
        // is also the first.
        p->EnregistrerResultat(CreerResultat<TErreur>(QStringLiteral("non")), Salles[2],
                               OOT_ContinuerSiErreur);
        p->EnregistrerResultat(CreerResultat<TErreur>(QStringLiteral("non")), Salles[1],
                               OOT_ContinuerSiErreur);
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
        f->SetContexte(Route.Canal->Contexte);
        if (!tolerer) {
            // In strict mode the missing row already stops the writing, so there are no bytes to
            // read and the loop moves on.
            EXPECT_THROW(f->WriteObject(CommeResultat(p).get(), TFSTout::ClassType()),
                         EExceptionArticleInexistant);
            continue;
        }
        f->WriteObject(CommeResultat(p).get(), TFSTout::ClassType());
        // The reader works on the bytes just written and receives the same context, so identifiers
        // are resolved in the same base.
        const auto l = CreerPossede<TBinaryFormatter>(
            QStringConverter::Utf8,
            static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets());
        l->SetContexte(Route.Canal->Contexte);
        const TPtr<IResultatOperationTableau> lu =
            Interroger<IResultatOperationTableau>(l->ReadObject(TFSTout::ClassType()));
        ASSERT_TRUE(lu);
        // The tolerant form keeps the failure but replaces its lost number with 0; the living
        // room's number survives the trip.
        EXPECT_EQ(lu->NumerosEchecs(), (QList<uint32_t>{0, Salles[1]}));
    }
}

TEST_F(TEssaiServices, UnProxyLocalRefuseLAppelDistant) {
    // The service answers when it is obtained from the list, so the refusal below concerns only
    // the remote way in.
    ASSERT_EQ(Liste.GetService<IServiceLocalEssai>()->Valeur(), 42);
    try {
        Liste.InvoquerService(IServiceLocalEssai::IID, 3, {}, {}, {}, 0);
        // Reached only if the remote call was let through.
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
    }
    // A peer is never handed the local proxy.
    for (const TPtr<IProxyServiceInvocable> &p : Liste.TableauProxies(TypesClientsServicesMetier))
        EXPECT_FALSE(p->GetGuidService() == IServiceLocalEssai::IID);
}
