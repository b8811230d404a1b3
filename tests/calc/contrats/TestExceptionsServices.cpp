/*
 * Checks that the errors and refusals raised by the services can be turned into bytes and read
 * back as exceptions of the same class, with their message and any extra fields: a table's class
 * and a number, a domain of cycles, a reason. Tests of the extra fields pass the exception through
 * AllerRetour and compare what returns. One test looks at inheritance alone, as callers may catch
 * a family by its base class, and the last sends a list of classes through and compares name and
 * message.
 */
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"

#include "data/tables/coeur/XiDe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Holds an identifier and nothing else: the tests need a table's class and name, not its rows.
struct TypeCoursEssai {
    uint32_t Ident;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoursEssai, TAV_CHAMP(Ident))

namespace {

// The name given here is the one the message of EReferenceInvalide must show, hence TXiCours and
// not the name of this class.
class TXiCoursEssai : public TXiDe<TypeCoursEssai> {
public:
    TXiCoursEssai() : TXiDe(QStringLiteral("TXiCours")) {}
};

// Written and read back the way a refusal crosses a service call: by class name.
template <class E> E AllerRetour(const E &AException) {
    // Typed by the base class, because the class read back is known only at run time. Relancer
    // throws the object as what it really is, and the catch on E then tells whether the class was
    // kept.
    const TObjetPossede<EExceptionSerialisable> lue =
        DeserialiserException(SerialiserException(AException, {}), {});
    try {
        lue->Relancer();
    } catch (const E &e) {
        // Returned by value: the exception caught ends with the handler.
        return e;
    } catch (...) {}
    // Reached when no E was caught. The failure names the class obtained, and the E with an empty
    // message only gives the function something to return.
    ADD_FAILURE() << "relue comme " << lue->ClassName().toStdString();
    return E(QString());
}

} // namespace

TEST(ExceptionsServices, ReferenceInvalideDUneTableEtDUnNumero) {
    TXiCoursEssai cours;
    const EReferenceInvalide e(&cours, 12, QStringLiteral("accès cours"));
    EXPECT_EQ(e.Message(), QStringLiteral("Référence TXiCours 12 invalide lors de : accès cours"));
    EXPECT_EQ(e.Numero, 12u);
    // The exception keeps the table's class, and the same class must be found again after reading.
    EXPECT_EQ(e.ClasseXi, cours.ClasseTable());
    const EReferenceInvalide relue = AllerRetour(e);
    EXPECT_EQ(relue.Message(), e.Message());
    EXPECT_EQ(relue.Numero, 12u);
    EXPECT_EQ(relue.ClasseXi, cours.ClasseTable());
    // Built from a message alone, the exception has number 0 and a null class; the null must
    // survive the round trip too.
    const EReferenceInvalide message(QStringLiteral("passage en argument"));
    EXPECT_EQ(message.Numero, 0u);
    EXPECT_EQ(message.ClasseXi, nullptr);
    EXPECT_EQ(AllerRetour(message).ClasseXi, nullptr);
}

TEST(ExceptionsServices, AmenagementDomaineFerieGardeSesCycles) {
    for (const TypeNumerosCycles &cycles :
         {TypeNumerosCycles{}, TypeNumerosCycles{1, 7, 62}, TypeNumerosCycles::Plein()}) {
        const auto e = EAmenagementDomaineFerie::CreateAvecDomaine(
            cycles, QStringLiteral("Impossible de remplacer sur jour férié"));
        const EAmenagementDomaineFerie relue = AllerRetour(e);
        EXPECT_EQ(relue.Message(), QStringLiteral("Impossible de remplacer sur jour férié"));
        EXPECT_TRUE(relue.DomaineConflit() == cycles);
    }
}

TEST(ExceptionsServices, RefusAlignementGardeSaRaison) {
    // The casts give the values of the braced list one common type, without which the loop could
    // not deduce it.
    for (const uint8_t refus : {uint8_t(0), uint8_t(5), ERefusAlignementCours::RefusInconnu}) {
        const ERefusAlignementCours relue =
            AllerRetour(ERefusAlignementCours(QStringLiteral("Alignement refusé"), refus));
        EXPECT_EQ(relue.Refus, refus);
        EXPECT_EQ(relue.Message(), QStringLiteral("Alignement refusé"));
    }
    // With the reason left out, the exception carries RefusInconnu, and this default is written
    // and read back like a given value.
    EXPECT_EQ(AllerRetour(ERefusAlignementCours(QStringLiteral("sans raison"))).Refus,
              ERefusAlignementCours::RefusInconnu);
}

TEST(ExceptionsServices, LesRefusDOperationNonApplicableSontDesOperationsNonApplicables) {
    const std::function<void()> leves[] = {
        [] { throw EEtapeRefusee(QStringLiteral("étape")); },
        [] { throw EAmenagementDomaineFerie(QStringLiteral("férié")); },
        [] { throw EDomaineRefusePourCours(QStringLiteral("domaine")); },
        [] { throw ERefusAlignementCours(QStringLiteral("alignement")); },
    };
    // EXPECT_THROW also accepts a class derived from the one it names, so this passes through
    // inheritance.
    for (const auto &lever : leves) EXPECT_THROW(lever(), EOperationNonApplicable);
    EXPECT_THROW(throw EGroupesNonRepartis(QStringLiteral("groupes")), EArgumentInvalide);
}

// Each class crosses with its own class and message, those that used to go unregistered too.
TEST(ExceptionsServices, ChaqueClasseSeRelitParSonNom) {
    const QList<std::function<void()>> leves = {
        [] { throw EExceptionConfort(QStringLiteral("La ressource n'est pas dans le conseil")); },
        [] { throw ENonImplementePourDllConv(QStringLiteral("Lecture via DLL")); },
        [] { throw EErreurSuppressionMateriel(QStringLiteral("matériel")); },
        [] { throw EErreurSuppressionMatiereAvecNotes(QStringLiteral("matière")); },
        [] { throw EArgumentInvalide(QStringLiteral("Cours inexistant")); },
        [] { throw EErreurAnormale(QStringLiteral("anormal")); },
        [] { throw EContenuArticleAvecRefInvalide(QStringLiteral("contenu")); },
        [] { throw EErreurSuppressionPartiesSystem(QStringLiteral("partie")); },
        [] { throw EErreurClasseIncompatibleFiliere(QStringLiteral("filière")); },
    };
    for (const auto &lever : leves) {
        try {
            lever();
        } catch (const EExceptionSerialisable &e) {
            // Caught by reference, e keeps the class it was thrown with, and SerialiserException
            // must find that class behind the base type.
            const QByteArray octets = SerialiserException(e, {});
            const TObjetPossede<EExceptionSerialisable> lue = DeserialiserException(octets, {});
            EXPECT_EQ(lue->ClassName(), e.ClassName());
            EXPECT_EQ(lue->Message(), e.Message());
        }
    }
}
