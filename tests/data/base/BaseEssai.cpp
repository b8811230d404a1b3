/*
 * Builds a small journaled base step by step and turns its state into text that tests can compare.
 * Construction steps pass through Etape, which logs a name and raises if that name was chosen to
 * fail; destructors and Destroy overrides log the teardown. Parameters come first, then tables,
 * genre associations and query objects, because later steps dereference pointers stored by earlier
 * ones. Photographier reads through those same pointers, so it needs a fully built base.
 */
#include "data/base/BaseEssai.h"

#include "core/socle/Exceptions.h"
#include "data/parametres/InfosRollbackParametresBase.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"

using namespace Qt::StringLiterals;

// One list shared by the whole process, created on the first call; lines pile up across bases
// until a caller clears it.
QStringList &JournalBase() {
    static QStringList journal;
    return journal;
}

TXiClasseEssai::~TXiClasseEssai() { JournalBase().append(QStringLiteral("~TXiClasseEssai")); }

// Declines unless repair is on and an index is given. Otherwise the row is renumbered past the
// last identifier: with DernierIdent() at 7, it becomes 8. ARecord must really be a TypeClasseRef,
// as the cast is unchecked.
bool TXiClasseEssai::ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) {
    if (!ReparerDoublons || !AIndexRefusant) return false;
    static_cast<TypeClasseRef *>(ARecord)->Ident = DernierIdent() + 1;
    return true;
}

// Logs for itself because this table is not wrapped in TJournalisee, unlike the other three.
void TXiClasseEssai::DeclarerReferencements() {
    JournalBase().append(QStringLiteral("Referencements TXiClasseEssai"));
    TXiClasseRef::DeclarerReferencements();
}

void TParametresHoraireEssai::Destroy() {
    JournalBase().append(QStringLiteral("~TParametresHoraire"));
    TParametresHoraire::Destroy();
}

void TRequetesEssai::Destroy() {
    JournalBase().append(u"~"_s + FNom);
    TRequetesXi::Destroy();
}

// Compteur is mutable, which lets this const method hand out a modifiable pointer to it.
QList<TObjetTransactionnel *> TRequetesEssai::GetObjetsTransactionnels() const {
    return {&Compteur};
}

void TBaseXiEssai::Etape(const QString &AEtape) {
    // Logged before the throw, so a failing step still appears and what follows it in the journal
    // is the cleanup.
    JournalBase().append(AEtape);
    if (AEtape == FEchec) throw Exception(u"échec "_s + AEtape);
}

void TBaseXiEssai::CreerParametres() {
    Etape(QStringLiteral("CreerParametres"));
    ParametresHoraire = AjouterParametres(Creer<TParametresHoraireEssai>());
}

void TBaseXiEssai::CreerTables() {
    // What the tables may be given: the block, linked to the base already.
    Etape(ParametresHoraire->Publisher() && ParametresHoraire->DictionnaireExtensions()
              ? QStringLiteral("CreerTables")
              : QStringLiteral("CreerTables, bloc non relié"));
    // Each table is registered before its step is logged, so a failure named after a table finds
    // that table already owned by the base.
    XiClasse = AjouterTable(std::make_unique<TXiClasseEssai>());
    Etape(QStringLiteral("TXiClasseEssai"));
    // Takes the class table by reference, so XiClasse must already be set; XiDocument depends on
    // XiPublication likewise.
    XiEleve = AjouterTable(std::make_unique<TJournalisee<TXiEleveRef>>(*XiClasse));
    Etape(QStringLiteral("TXiEleveRef"));
    XiPublication = AjouterTable(std::make_unique<TJournalisee<TXiPublicationRef>>());
    XiDocument = AjouterTable(std::make_unique<TJournalisee<TXiDocumentRef>>(*XiPublication));
}

void TBaseXiEssai::DeclarerTablesParGenre() {
    Etape(QStringLiteral("DeclarerTablesParGenre"));
    Association().Associer(TypeGenreRessourceRef::grClasse, XiClasse);
    Association().Associer(TypeGenreRessourceRef::grEleve, XiEleve);
}

void TBaseXiEssai::CreerRequetes() {
    Etape(QStringLiteral("CreerRequetes"));
    RequetesEleve = AjouterRequetes(
        Creer<TRequetesEssai>(QStringLiteral("RequetesEleve"), *XiEleve, *ParametresHoraire));
}

void TBaseXiEssai::CreerRequetesVisu() {
    Etape(QStringLiteral("CreerRequetesVisu"));
    RequetesVisuEleve = AjouterRequetes(
        Creer<TRequetesEssai>(QStringLiteral("RequetesVisuEleve"), *XiEleve, *ParametresHoraire));
}

namespace {
// Keeps the order received, which makes index order visible: 3 then 1 gives "3,1", and an empty
// array gives an empty string.
QString Numeros(const TCardinalDynArray &ANumeros) {
    QStringList r;
    for (uint32_t n : ANumeros) r.append(QString::number(n));
    return r.join(u',');
}
} // namespace

QStringList Photographier(TBaseXiEssai &ABase) {
    QStringList r;
    for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
        const TXiClientServeur_ &t = *ABase.Tables(i);
        r.append(QStringLiteral("%1 articles=%2 emplacements=%3 ident=%4 index ident=%5")
                     .arg(t.NomClasse())
                     .arg(t.NombreArticles())
                     .arg(t.NombreEmplacements())
                     .arg(t.DernierIdent())
                     .arg(Numeros(t.IndexIdent()->NumerosTries())));
    }
    for (uint32_t n : ABase.XiClasse->TousLesNumeros()) {
        const TypeClasseRef &c = *ABase.XiClasse->GetArticleExistant(n);
        // Free text is substituted last here and in the rows below: chained arg() calls rescan the
        // result, so a name containing "%1" would otherwise swallow a later value.
        r.append(QStringLiteral("classe %1 %2 %3").arg(n).arg(c.Ident).arg(c.Nom));
    }
    for (uint32_t n : ABase.XiEleve->TousLesNumeros()) {
        const TypeEleveRef &e = *ABase.XiEleve->GetArticleExistant(n);
        r.append(QStringLiteral("eleve %1 %2 %3 %4 %5")
                     .arg(n)
                     .arg(e.Ident)
                     .arg(e.NumeroClasse)
                     .arg(e.NumeroClassePrecedente)
                     .arg(e.Nom));
    }
    for (uint32_t n : ABase.XiPublication->TousLesNumeros()) {
        const TypePublicationRef &p = *ABase.XiPublication->GetArticleExistant(n);
        r.append(QStringLiteral("publication %1 %2 %3 %4")
                     .arg(n)
                     .arg(p.Ident)
                     .arg(p.IdentPere)
                     .arg(p.Titre));
    }
    for (uint32_t n : ABase.XiDocument->TousLesNumeros()) {
        const TypeDocumentRef &d = *ABase.XiDocument->GetArticleExistant(n);
        r.append(QStringLiteral("document %1 %2 %3 %4 %5 %6")
                     .arg(n)
                     .arg(d.Ident)
                     .arg(int(d.Genre))
                     .arg(d.NumeroRessource)
                     .arg(d.Lien.NumeroPublication)
                     .arg(d.Lien.Commentaire));
    }
    r.append(QStringLiteral("classe vide %1 protegees %2")
                 .arg(ABase.XiClasse->ClasseVide.Valeur())
                 .arg(Numeros(ABase.XiClasse->Protegees.Items())));
    r.append(u"eleves par classe et nom "_s +
             Numeros(ABase.XiEleve->IndexClasseNom()->NumerosTries()));
    // Hexadecimal makes a difference in any byte of the block show up as differing text.
    r.append(u"horaire "_s +
             QString::fromLatin1(
                 TInfosRollbackParametresBase::Instantane(*ABase.ParametresHoraire).toHex()));
    r.append(QStringLiteral("compteurs %1 %2")
                 .arg(ABase.RequetesEleve->Compteur.Valeur)
                 .arg(ABase.RequetesVisuEleve->Compteur.Valeur));
    return r;
}
