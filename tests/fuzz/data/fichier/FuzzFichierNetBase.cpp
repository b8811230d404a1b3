// A school-like base file read into a fresh base: header, "PARAM" and its blocks, the "DATA"
// elements of the tables and the appended "CMD" elements.
//
// Input: the file's bytes. A file that reads without error is written again and read back
// into another base: the two must hold the same rows and the same blocks.
//
// The bases are made once and kept from one input to the next while they stay as made: a
// base whose state (rows, counters, blocks, version, states) differs from that of a base just
// made is made again, so that no input sees what an earlier one left and every finding
// replays alone. Making a base at every input cost most of the run: libFuzzer counts the
// coverage of the making at every input, and its growing journal made a leak check of each.

#include "core/CibleFuzz.h"
#include "data/fichier/BaseFichierEssai.h"

#include "data/Data.h"

#include <memory>

namespace {

constexpr uint32_t EtatsNetBase = 32;

QString Nom(const char *ANom) { return DossierFuzz() + u'/' + QString::fromLatin1(ANom); }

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

// What a base holds and is: a base whose state is that of a base just made is one.
QStringList Etat(TBaseFichier &AB) {
    QStringList etat = Contenu(AB) << Photographier(*AB.Base);
    QString etats;
    for (uint32_t i = 0; i < EtatsNetBase; ++i) etats += AB.Net->AEtat(i) ? u'1' : u'0';
    etat << etats << QString::number(AB.Net->EstModifiee())
         << QString::number(AB.Fichier->EstOuvert()) << QString::number(AB.Net->JournalCommandes())
         << QString::number(AB.Net->NombreNetTables()) << AB.Net->VersionBase().EnChaine();
    return etat;
}

std::unique_ptr<TBaseFichier> Construire(const QString &ANom) {
    JournalBase().clear();
    return std::make_unique<TBaseFichier>(ANom, QList<uint32_t>{2017, 0, 2, 10}, true);
}

// The base named ANom, as made: emptied of what the last input read into it, and made again
// when that leaves it in another state than a base just made.
TBaseFichier &BaseNeuve(std::unique_ptr<TBaseFichier> &ABase, const QString &ANom) {
    static const std::unique_ptr<TBaseFichier> modele = Construire(Nom("modele.tav"));
    static const QStringList neuve = Etat(*modele);
    if (ABase) {
        ABase->Fichier->Fermer();
        ABase->Fichier->SetNomFichier(ANom, true);
        for (int32_t i = 0; i < ABase->Base->NombreTables(); ++i) ABase->Base->Tables(i)->Vider();
        if (Etat(*ABase) != neuve) ABase.reset();
    }
    if (!ABase) ABase = Construire(ANom);
    JournalBase().clear();
    return *ABase;
}

void Essayer(const QByteArray &AOctets) {
    // The journal the bases write into goes after them at exit.
    static struct TBases {
        TBases() { JournalBase(); }
        std::unique_ptr<TBaseFichier> Lue, Relue;
    } bases;
    const QString nom = Nom("lu.tav");
    {
        QFile f(nom);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(AOctets) != AOctets.size())
            return;
    }
    TBaseFichier &lu = BaseNeuve(bases.Lue, nom);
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
    TBaseFichier &relu = BaseNeuve(bases.Relue, copie);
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
