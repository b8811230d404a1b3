// A school-like base file read into a fresh base: header, "PARAM" and its blocks, the "DATA"
// elements of the tables and the appended "CMD" elements.
//
// Input: the file's bytes. A file that reads without error is written again and read back
// into another base: the two must hold the same rows and the same blocks.

#include "core/CibleFuzz.h"
#include "data/fichier/BaseFichierEssai.h"

#include "data/Data.h"

#include <QTemporaryDir>

namespace {

QString Nom(const char *ANom) {
    static QTemporaryDir dossier;
    return dossier.filePath(QString::fromLatin1(ANom));
}

QByteArray Lire(const QString &ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Contenu(TBaseFichier &AB) {
    QByteArray blocs;
    for (TParametresHoraire *p :
         {static_cast<TParametresHoraire *>(AB.Base->ParametresHoraire), AB.Second.get()})
        blocs += QByteArray::number(p->GetPlacesParSequence()) + p->GetLibelle().toUtf8();
    return ContenuBase(*AB.Base) << QString::fromUtf8(blocs);
}

void Essayer(const QByteArray &AOctets) {
    const QString nom = Nom("lu.tav");
    {
        QFile f(nom);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(AOctets) != AOctets.size())
            return;
    }
    TBaseFichier lu(nom, {2017, 0, 2, 10}, true);
    QString erreurs;
    try {
        erreurs = lu.Charger(GOF_LectureSeule);
    } catch (const Exception &) {
        return;
    }
    // A reading never writes the file.
    VerifierEgaux("le fichier lu est intact", AOctets, Lire(nom));
    if (!erreurs.isEmpty()) return;
    lu.Fichier->Fermer();
    const QStringList contenu = Contenu(lu);
    const QString copie = Nom("copie.tav");
    QFile::remove(copie);
    lu.Fichier->SetNomFichier(copie, true);
    SansRefus("écriture", [&] { Verifier("écrite sans erreur", lu.Enregistrer().isEmpty()); });
    lu.Fichier->Fermer();
    TBaseFichier relu(copie, {2017, 0, 2, 10}, true);
    SansRefus("relecture", [&] {
        VerifierEgaux("relue sans erreur", QString(), relu.Charger(GOF_LectureSeule));
    });
    VerifierEgaux("contenu écrit et relu", contenu.join(u'\n'), Contenu(relu).join(u'\n'));
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines;
    const QString nom = Nom("graine.tav");
    for (int32_t lignes : {0, 6, 40}) {
        QFile::remove(nom);
        TBaseFichier b(nom, {2017, 0, 2, 10}, true);
        RemplirBase(*b.Base, lignes);
        b.Second->SetLibelle(QStringLiteral("bloc"));
        b.Enregistrer();
        graines.append(Lire(nom));
        if (lignes == 0) continue;
        // With commands appended.
        b.Net->SetJournalCommandes(true);
        b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Ajoutée")});
        b.Base->XiEleve->Supprimer({1});
        b.Second->SetPlacesParSequence(4);
        graines.append(Lire(nom));
    }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines, InitialiserData};
