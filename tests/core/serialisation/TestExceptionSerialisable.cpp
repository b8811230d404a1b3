/*
 * Checks that exceptions turned into bytes can be rebuilt and raised again with their class,
 * message and title. SerialiserException writes the class name in capitals and then the fields as
 * length-prefixed strings; DeserialiserException finds the class by that name, and Relancer raises
 * the result so that a typed handler can examine it. Exceptions outside the serialisable family
 * arrive in a wrapper that keeps their class name as text.
 */
#include "core/serialisation/OutilsSerialisation.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/FluxSerialisable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TAV_EXCEPTION_SERIALISABLE(EMetierEssai, EExceptionSerialisableAvecTitre)

// Its meta-information is declared by nobody: it cannot be read back.
TAV_EXCEPTION_SERIALISABLE(EJamaisDeclareeEssai, EExceptionSerialisable)

// Raises again what the bytes stand for.
void Relancer(const QByteArray &AOctets) {
    const auto e = DeserialiserException(AOctets, nullptr);
    ASSERT_TRUE(e);
    // The object raises itself, so handlers see its real class; throwing *e from here would copy
    // only the static type.
    e->Relancer();
}

QByteArray Chaine(const char *ATexte) {
    return Ecrire([&](TBinaryFormatter *f) { f->WriteString(QString::fromUtf8(ATexte)); });
}

} // namespace

using ExceptionSerialisable = TestSerialisation;

TEST_F(ExceptionSerialisable, LeMessageSuitLeNomDeClasse) {
    EXPECT_EQ(SerialiserException(EExceptionSerialisable(QStringLiteral("ab")), nullptr),
              Chaine("EEXCEPTIONSERIALISABLE") + Hex("02000000 6162"));
    EXPECT_EQ(
        SerialiserException(
            EExceptionSerialisableAvecTitre(QStringLiteral("m"), QStringLiteral("t")), nullptr),
        Chaine("EEXCEPTIONSERIALISABLEAVECTITRE") + Chaine("m") + Chaine("t"));
}

TEST_F(ExceptionSerialisable, LesExceptionsSontRelanceesAvecLeurClasse) {
    try {
        Relancer(SerialiserException(
            EExceptionSerialisableAvecTitre(QStringLiteral("Refus"), QStringLiteral("Titre")),
            nullptr));
        FAIL();
    } catch (const EExceptionSerialisableAvecTitre &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Refus"));
        EXPECT_EQ(e.Titre(), QStringLiteral("Titre"));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EExceptionSerialisableAvecTitre"));
    }

    // Must come before the bytes are read: an undeclared class is not found by name and fails like
    // EJamaisDeclareeEssai below.
    EMetierEssai::DeclarerMetaInfoClasse();
    try {
        Relancer(SerialiserException(EMetierEssai(QStringLiteral("Métier"), QStringLiteral("T")),
                                     nullptr));
        FAIL();
    } catch (const EMetierEssai &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Métier"));
        EXPECT_EQ(e.Titre(), QStringLiteral("T"));
    }
}

// The handler meets the wrapper's class, not the original one, so code that catches
// std::runtime_error would miss the exception after the transfer.
TEST_F(ExceptionSerialisable, LesAutresExceptionsArriventEnveloppees) {
    const struct {
        std::function<QByteArray()> serialiser;
        QString message;
        QString classe;
    } cas[] = {
        {[] { return SerialiserException(std::runtime_error("panne"), nullptr); },
         QStringLiteral("panne"), QStringLiteral("std::runtime_error")},
        {[] { return SerialiserException(EConvertError(QStringLiteral("é")), nullptr); },
         QStringLiteral("é"), QStringLiteral("EConvertError")},
    };
    for (const auto &c : cas) {
        try {
            Relancer(c.serialiser());
            ADD_FAILURE();
        } catch (const EExceptionRendueSerialisable &e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.NomClasseEnveloppee(), c.classe);
        }
    }
}

TEST_F(ExceptionSerialisable, LInstanciateurFaitUneExceptionAuMessageVide) {
    // The instantiator takes no arguments, so the new object starts with empty fields.
    const TPtr<IInstanciateur> i =
        Interroger<IInstanciateur>(EExceptionRendueSerialisable::DeclarerMetaInfoClasse());
    ASSERT_TRUE(i);
    const auto e = ConvertirInstance<EExceptionRendueSerialisable>(i->Instancier());
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Message().isEmpty());
    EXPECT_TRUE(e->NomClasseEnveloppee().isEmpty());
}

TEST_F(ExceptionSerialisable, CeQuiNeSeLitPasCommeExceptionEstRefuse) {
    // These are the bytes of a null object, which give a null result rather than an error.
    EXPECT_FALSE(DeserialiserException(Hex("03000000 4E494C"), nullptr));
    // The class here is known but is no exception, so the failure is one of conversion.
    EXPECT_THROW(DeserialiserException(
                     Chaine("TFLUXSERIALISABLE") + Hex("00000000 0000000000000000"), nullptr),
                 EInvalidCast);
    try {
        // Holds only as long as nothing in the test program declares this class.
        DeserialiserException(Chaine("EJAMAISDECLAREEESSAI") + Chaine("m"), nullptr);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Les méta-informations de nom "
                                              "\"EJAMAISDECLAREEESSAI\" sont incomplètes ou "
                                              "manquantes."));
    }
}
