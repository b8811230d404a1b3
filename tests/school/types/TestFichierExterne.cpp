#include "school/types/FichierExterne.h"

#include "data/base/BaseXi.h"
#include "data/net/NetXi.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"

#include <QDir>

#include <gtest/gtest.h>

// Each code's text, with and without a detail; only code 0 is no error.
TEST(FichierExterne, MessagesEtErreurs) {
    struct Cas {
        uint32_t code;
        const char *detail, *message;
    };
    const Cas cas[] = {
        {3, "photo.jpg", "Le fichier externe est utilisé par un autre processus (photo.jpg)"},
        {3, "", "Le fichier externe est utilisé par un autre processus"},
        {0, "", "Succès"},
        {1, "", "Erreur indéterminée"},
        {7, "/photos/2026", "Erreur lors de la création des répertoires (/photos/2026)"},
        {9, "", "Erreur lors de la suppression du fichier physique"},
        {10, "", "Erreur indéterminée"},
        {255, "x", "Erreur indéterminée (x)"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.code);
        const TPtr<TResultatFichierExterne> r = Creer<TResultatFichierExterne>();
        r->Code = uint8_t(c.code);
        r->Detail = QString::fromUtf8(c.detail);
        EXPECT_EQ(r->GetMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(r->EstErreur(), c.code != 0);
        EXPECT_EQ(r->GetCode(), c.code);
    }
    try {
        TResultatFichierExterne::LeverErreur(2, QStringLiteral("a.pdf"));
        ADD_FAILURE() << "nothing raised";
    } catch (const EResultat &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Le fichier externe n'existe pas dans la base (a.pdf)"));
        const TPtr<IResultatFichierExterne> r = Interroger<IResultatFichierExterne>(e.Resultat());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetCode(), 2);
    }
}

// Written and read back as an object: the class, code and detail kept; a stored code beyond a
// byte keeps its low byte.
TEST(FichierExterne, AllerRetour) {
    const TPtr<TResultatFichierExterne> r = Creer<TResultatFichierExterne>();
    r->Code = 8;
    r->Detail = QStringLiteral("élève.jpg");
    TMemoryStream flux;
    {
        const TObjetPossede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
        f->WriteObject(r->CommeResultat(), TFSTout::ClassType());
    }
    QByteArray octets = flux.Octets();
    const auto relire = [](const QByteArray &AOctets) {
        TBytesStream entree(AOctets);
        const TObjetPossede<TBinaryFormatter> f =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &entree, false);
        return Interroger<IResultatFichierExterne>(f->ReadObject(TFSTout::ClassType()));
    };
    const TPtr<IResultatFichierExterne> lu = relire(octets);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetCode(), 8);
    EXPECT_EQ(Interroger<IResultat>(lu)->GetMessage(),
              QStringLiteral("Erreur lors du renommage du fichier physique (élève.jpg)"));
    // The code's Cardinal sits just before the detail (u32 byte count, then UTF-8).
    const qsizetype position = octets.size() - QByteArray("élève.jpg").size() - 4 - 4;
    ASSERT_EQ(octets.mid(position, 4), QByteArray::fromHex("08000000"));
    octets.replace(position, 4, QByteArray::fromHex("03010000"));
    EXPECT_EQ(relire(octets)->GetCode(), 3);
}

// The genre's folder: the sub-folder in the root, or alone when the root is empty or the
// sub-folder absolute; always expanded.
TEST(FichierExterne, RepertoireRacine) {
    struct Cas {
        const char *racine, *sous, *attendu; // attendu relative: against the current folder
    };
    const Cas cas[] = {
        {"/srv/base", "Photos", "/srv/base/Photos"},
        {"/srv/base/", "Photos/../Docs", "/srv/base/Docs"},
        {"", "Photos", "Photos"},
        {"/srv/base", "/autre/Photos", "/autre/Photos"},
        {"/srv/base", "C:\\Photos", "C:\\Photos"},
        {"/srv/base", "\\\\serveur\\Photos", "\\\\serveur\\Photos"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.sous);
        TInfosGenreFichierExterne infos;
        infos.RepertoireRacinePrincipal = QString::fromUtf8(c.racine);
        infos.SousRepertoireGenre = QString::fromUtf8(c.sous);
        const QString attendu = QString::fromUtf8(c.attendu);
        EXPECT_EQ(infos.RepertoireRacine(),
                  attendu.startsWith(u'/')
                      ? attendu
                      : QDir::cleanPath(QDir::current().absoluteFilePath(attendu)));
    }
}

namespace {
class TBaseSansTables : public TBaseXi {
public:
    TBaseSansTables() : TBaseXi(0) {}
    void CreerTables() override {}
};
} // namespace

// A base without a store writes its physical files itself; the plain instantiator has no
// configuration to make.
TEST(FichierExterne, ControleurEtInstanciateur) {
    const TPtr<TBaseSansTables> base = Creer<TBaseSansTables>();
    EXPECT_TRUE(
        Creer<TControleurModificationFichierPhysique>(base.get())->EcritureFichiersPhysiques());
    EXPECT_THROW(Creer<TInstanciateurConfigurationFichierExterne>(base.get())->CreerConfiguration(),
                 EAbstractError);
    base->Free();
}
