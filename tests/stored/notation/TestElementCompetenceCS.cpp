#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/ElementCompetenceCS.h"

#include "school/notation/Palier.h"

#include "data/fichier/ContexteSerialisation.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/OutilsSerialisation.h"

#include <gtest/gtest.h>

namespace {

// A reader of AOctets whose context names ABase "BaseXi", as a base file's does.
TObjetPossede<TBinaryFormatter> LecteurElement(const QByteArray &AOctets, TBaseXi *ABase) {
    TObjetPossede<TBinaryFormatter> f = Lecteur(AOctets);
    TPtr<TContexteSerialisation> contexte = Creer<TContexteSerialisation>();
    if (ABase) contexte->SetObjet(QStringLiteral("BaseXi"), ABase);
    f->SetContexte(TPtr<IInterface>(static_cast<IContexteSerialisation *>(contexte.get())));
    return f;
}

QByteArray OctetsElement(TElementCompetenceCS &AElement) {
    return Ecrire([&](TBinaryFormatter *f) { AElement.Serialiser(f, nullptr); });
}

// Two stages in each base, the identifiers of the second base crossed: stage n of one base is
// stage 3 - n of the other.
struct TDeuxBasesPaliers {
    TBasesEcole A, B;
    uint32_t A1, A2, B1, B2;
    TDeuxBasesPaliers() {
        const auto palier = [](TBasesEcole &AB, int32_t AOrdre) {
            return AB.Base->XiPalier->Creer(
                TypePalier{0, QStringLiteral("Palier %1").arg(AOrdre), AOrdre, OCPA_Utilisateur});
        };
        A1 = palier(A, 1);
        A2 = palier(A, 2);
        B1 = palier(B, 1);
        B2 = palier(B, 2);
        TypePalier b1 = *B.Base->XiPalier->GetArticleExistant(B1);
        TypePalier b2 = *B.Base->XiPalier->GetArticleExistant(B2);
        std::swap(b1.Ident, b2.Ident);
        b1.Ident += 100;
        b2.Ident += 100;
        B.Base->XiPalier->EcrireArticle(B1, &b1);
        B.Base->XiPalier->EcrireArticle(B2, &b2);
        b1.Ident -= 100;
        b2.Ident -= 100;
        B.Base->XiPalier->EcrireArticle(B1, &b1);
        B.Base->XiPalier->EcrireArticle(B2, &b2);
    }
};

} // namespace

// The element crosses by identifier: read in the other base it is that base's row of the
// same identifier; the two further numbers come back as they were, the shorter constructor's
// being 0 and 1.
TEST(ElementCompetenceCS, ParIdentifiant) {
    TDeuxBasesPaliers d;
    ASSERT_EQ(d.A.Base->XiPalier->IdentDeNumero(d.A1), d.B.Base->XiPalier->IdentDeNumero(d.B2));
    TElementCompetenceCS ecrit(d.A.Base.get(), tGEC_Palier, d.A1, -7, 42);
    TElementCompetenceCS lu(false);
    lu.Deserialiser(LecteurElement(OctetsElement(ecrit), d.B.Base.get()).get(), nullptr);
    EXPECT_EQ(lu.Base(), d.B.Base.get());
    EXPECT_EQ(lu.Genre, tGEC_Palier);
    EXPECT_EQ(lu.Numero, d.B2);
    EXPECT_EQ(lu.NumeroSupplementaire1, -7);
    EXPECT_EQ(lu.NumeroSupplementaire2, 42);

    TElementCompetenceCS court(d.A.Base.get(), tGEC_Palier, d.A2);
    EXPECT_EQ(court.NumeroSupplementaire1, 0);
    EXPECT_EQ(court.NumeroSupplementaire2, 1);
    lu.Deserialiser(LecteurElement(OctetsElement(court), d.A.Base.get()).get(), nullptr);
    EXPECT_EQ(lu.Numero, d.A2);
    EXPECT_EQ(lu.NumeroSupplementaire1, 0);
    EXPECT_EQ(lu.NumeroSupplementaire2, 1);
}

// The stored bytes: the genre as the typed writer puts an enumeration, the identifier, the two
// further numbers. An identifier unknown to the reading base reads as 0; a genre beyond the
// enumeration is refused; a context without a school base is refused.
TEST(ElementCompetenceCS, LectureDOctetsExterieurs) {
    TBasesEcole b;
    const uint32_t palier =
        b.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Palier"), 1, OCPA_Utilisateur});
    TElementCompetenceCS ecrit(b.Base.get(), tGEC_Pilier, 0, 3, 4);
    const QByteArray octets = OctetsElement(ecrit);
    const auto avecGenreEtIdent = [&](uint8_t AGenre, uint32_t AIdent) {
        const QByteArray ident = Ecrire([&](TBinaryFormatter *f) { f->WriteCardinal(AIdent); });
        const QByteArray genre = Ecrire([&](TBinaryFormatter *f) { f->WriteCardinal(AGenre); });
        // The object's own part is what precedes the genre in the element's bytes.
        const QByteArray debut = Ecrire([&](TBinaryFormatter *f) {
            TElementCompetenceCS(b.Base.get(), tGEC_Pilier, 0)
                .TObjetSerialisable::Serialiser(f, nullptr);
        });
        return debut + genre + ident + octets.right(8);
    };
    EXPECT_EQ(avecGenreEtIdent(uint8_t(tGEC_Pilier), 0), octets);

    TElementCompetenceCS lu(false);
    lu.Deserialiser(
        LecteurElement(avecGenreEtIdent(uint8_t(tGEC_Palier), 9999), b.Base.get()).get(), nullptr);
    EXPECT_EQ(lu.Genre, tGEC_Palier);
    EXPECT_EQ(lu.Numero, 0u);
    lu.Deserialiser(LecteurElement(avecGenreEtIdent(uint8_t(tGEC_Palier),
                                                    b.Base->XiPalier->IdentDeNumero(palier)),
                                   b.Base.get())
                        .get(),
                    nullptr);
    EXPECT_EQ(lu.Numero, palier);
    EXPECT_EQ(lu.NumeroSupplementaire1, 3);
    EXPECT_EQ(lu.NumeroSupplementaire2, 4);
    for (const uint8_t genre : {uint8_t(5), uint8_t(200)}) {
        EXPECT_ANY_THROW(lu.Deserialiser(
            LecteurElement(avecGenreEtIdent(genre, 1), b.Base.get()).get(), nullptr))
            << int(genre);
    }
    EXPECT_ANY_THROW(lu.Deserialiser(LecteurElement(octets, nullptr).get(), nullptr));
}

// Both refusals cross a call by class name, the read-only one with its text.
TEST(ElementCompetenceCS, Exceptions) {
    DeclarerElementCompetenceCS();
    const EErreurLectureSeuleRelationPalierPilierDeCompetence lectureSeule(
        MessageLectureSeuleRelationPalierPilierDeCompetence());
    const auto relue = DeserialiserException(SerialiserException(lectureSeule, nullptr), nullptr);
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->ClassName(),
              QStringLiteral("EErreurLectureSeuleRelationPalierPilierDeCompetence"));
    EXPECT_EQ(relue->Message(), QStringLiteral("La grille n'est pas modifiable"));
    const auto ordre =
        DeserialiserException(SerialiserException(EOrdrePlusPetitQueUn(), nullptr), nullptr);
    ASSERT_TRUE(ordre);
    EXPECT_EQ(ordre->ClassName(), QStringLiteral("EOrdrePlusPetitQueUn"));
    EXPECT_TRUE(ordre->Message().isEmpty());
}
