/*
 * Checks the update service's error classes: the text each one builds from its fields, and what
 * remains after it is written to the binary format and read back. A table pairs each error with
 * its expected text and a test of its fields, and one loop takes them all through the same steps.
 * It also compares the serialised bytes with those of a plain TErreur, because the common part has
 * to come first.
 */
#include "core/communication/ErreursSvcMaj.h"

#include "core/serialisation/OutilsSerialisation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The object's own form (fields only), as its class writes it.
QByteArray Forme(TErreur *AErreur) {
    // Calls Serialiser directly, without WriteObject, so that the bytes of two different classes
    // can be compared from their start.
    return Ecrire([&](TBinaryFormatter *f) { AErreur->Serialiser(f, TFSTout::ClassType()); });
}

// Writes the error as an object through its interface and reads it back. The result is null if
// what was read is not a C. The loop passes TErreur pointers, so there C is only the base class
// and the exact class has to be checked by name.
template <class C> TPtr<C> Relire(C *AErreur) {
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        f->WriteObject(AErreur->CommeInterface(), TFSTout::ClassType());
    });
    const TPtr<IInterface> lu = Lecteur(octets)->ReadObject(TFSTout::ClassType());
    return TPtr<C>(dynamic_cast<C *>(lu.get()));
}

} // namespace

TEST(ErreursSvcMaj, TextesEtAllersRetours) {
    // Every error gets the same message "m". The common part is then identical in all of them, and
    // a text other than "m" must come from the class.
    const auto version = Creer<TSvcMajErreurVersionInexistante>(QStringLiteral("m"));
    version->Version = QStringLiteral("2024.1");
    const auto enCours = Creer<TSvcMajErreurVersionEnCours>(QStringLiteral("m"));
    enCours->Version = QStringLiteral("2024.2");
    const auto connexion = Creer<TSvcMajErreurConnecWinHttp>(QStringLiteral("m"));
    connexion->Code = 12029;
    const auto place = Creer<TSvcMajErreurPlaceDisqueInsuffisante>(QStringLiteral("m"));
    place->PlaceLibreMo = 12;
    place->Lecteur = QStringLiteral("C");
    const auto mime = Creer<TSvcMajErreurTypeMimeNonValide>(QStringLiteral("m"));
    mime->TypeMime = QStringLiteral("text/html");
    // Not part of the main text, so it is checked separately after the round trip.
    mime->TexteSecondaire = QStringLiteral("<html/>");
    const auto signe = Creer<TSvcMajErreurFichierNonSigne>(QStringLiteral("m"));
    signe->CodeErreur = QStringLiteral("0x800B0100");
    const auto installation = Creer<TSvcMajErreurInstallation>(QStringLiteral("m"));
    installation->Detail = QStringLiteral("tav.exe");
    const auto signature = Creer<TSvcMajErreurSignature>(QStringLiteral("m"));

    // The table holds bare pointers; the variables above own the errors and must outlive the loop.
    // Each memes casts without a check, so it must be given an error of the class on its own row.
    const struct {
        TErreur *erreur;
        const char *texte;
        std::function<bool(TErreur *)> memes;
    } cas[] = {
        {version.get(), "La version 2024.1 n'est pas disponible.",
         [](TErreur *e) {
             return static_cast<TSvcMajErreurVersionInexistante *>(e)->Version == "2024.1";
         }},
        {enCours.get(), "La version 2024.2 est déjà en cours de téléchargement.",
         [](TErreur *e) {
             return static_cast<TSvcMajErreurVersionEnCours *>(e)->Version == "2024.2";
         }},
        {connexion.get(), "Connexion internet impossible. Erreur http 12029.",
         [](TErreur *e) { return static_cast<TSvcMajErreurConnecWinHttp *>(e)->Code == 12029; }},
        {place.get(),
         "Le téléchargement a été annulé. La place disponible sur le lecteur C est insuffisante "
         "(12 Mo restants).",
         [](TErreur *e) {
             auto *p = static_cast<TSvcMajErreurPlaceDisqueInsuffisante *>(e);
             return p->PlaceLibreMo == 12 && p->Lecteur == "C";
         }},
        {mime.get(), "Le Type Mime n'est pas valide : text/html",
         [](TErreur *e) {
             auto *p = static_cast<TSvcMajErreurTypeMimeNonValide *>(e);
             return p->TypeMime == "text/html" && p->GetTexteSecondaire() == "<html/>";
         }},
        {signe.get(), "Le fichier reçu n'est pas correctement signé. Code Erreur : 0x800B0100",
         [](TErreur *e) {
             return static_cast<TSvcMajErreurFichierNonSigne *>(e)->CodeErreur == "0x800B0100";
         }},
        {installation.get(),
         "Au moins un processus en exécution empêche le lancement de l'installation. tav.exe",
         [](TErreur *e) {
             return static_cast<TSvcMajErreurInstallation *>(e)->Detail == "tav.exe";
         }},
        {signature.get(),
         "Le service de mise à jour ne peut pas vérifier les signatures numériques des exécutables "
         "qu'il télécharge sur ce poste. Veuillez effectuer les mises à jour Windows.",
         [](TErreur *) { return true; }},
    };
    // The text is compared before and after the trip: for place, 12 and C must give "lecteur C"
    // and "(12 Mo restants)" both times.
    for (const auto &c : cas) {
        EXPECT_EQ(c.erreur->GetMessage(), QString::fromUtf8(c.texte));
        EXPECT_TRUE(c.erreur->EstErreur());
        const TPtr<TErreur> relue = Relire(c.erreur);
        // Stops the test here, as the lines below dereference relue.
        ASSERT_TRUE(relue) << c.erreur->ClassName().toStdString();
        EXPECT_EQ(relue->ClassName(), c.erreur->ClassName());
        EXPECT_TRUE(c.memes(relue.get())) << c.erreur->ClassName().toStdString();
        EXPECT_EQ(relue->GetMessage(), c.erreur->GetMessage());
        // The TErreur part comes first, then the class's own fields.
        EXPECT_TRUE(Forme(c.erreur).startsWith(Forme(Creer<TErreur>(QStringLiteral("m")).get())));
    }
    // The signature error is a plain error on the wire.
    EXPECT_EQ(Forme(signature.get()), Forme(Creer<TErreur>(QStringLiteral("m")).get()));
    // This error can also be found through its own interface, starting from a plain IInterface.
    EXPECT_TRUE(Supports<IErreurTypeMimeNonValide>(TPtr<IInterface>(mime->CommeInterface())));
}
