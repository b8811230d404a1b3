#include "school/echanges/RapportDImport.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRapportDImport_Base::TXiRapportDImport_Base(TXiFichierExterne &AFichiersExternes)
    : TXiClientServeur(u"TXiRapportDImport"_s), FFichiersExternes(AFichiersExternes) {
    FIndexGenreLibelleDate = CreerIndex(false, {u"GenreRapport"_s, u"Libelle"_s, u"Date"_s});
    FIndexGenreModeImportLibelleDate = CreerIndex(
        false, {u"GenreRapport"_s, u"ModeAuto"_s, u"GenreImportExport"_s, u"Libelle"_s, u"Date"_s});
    FIndexFichier = CreerIndex(false, {u"NumeroFichierExterne"_s});
    Referencements().ProposerIndex(*FIndexFichier);
}

void TXiRapportDImport_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFichierExterne"_s}, &FFichiersExternes, true);
}

QString TXiRapportDImport::NomFichierRapport(const QString &ALibelle) {
    return ALibelle + u".xml"_s;
}

QString TXiRapportDImport::PrefixeRapportArchive(TypeSourceImport ASource, bool AAutomatique,
                                                 const QString &ALibelle) {
    QString source;
    switch (ASource) {
    case tsiTexteAvecSeparateur:
    case tsiClipboard: source = u"ASCII"_s; break;
    case tsiLDAP: source = u"LDAP"_s; break;
    case tsiSQL: source = u"SQL"_s; break;
    default: source = InfoType<TypeSourceImport>()->NomsValeurs.value(ASource); break;
    }
    return (AAutomatique ? u"A"_s : u"M"_s) + source + ALibelle;
}

QString TXiRapportDImport::NomFichierRapportArchive(TypeSourceImport ASource, bool AAutomatique,
                                                    const QString &ALibelle) {
    return PrefixeRapportArchive(ASource, AAutomatique, ALibelle) + u".zip"_s;
}

uint32_t TXiRapportDImport::NumeroRapportDetailleDeLibelle(const QString &ALibelle) const {
    TypeRapportDImport cle{};
    cle.GenreRapport = tgrieRapportImportDetaille;
    cle.Libelle = ALibelle;
    return FIndexGenreLibelleDate->NumeroDeCle(&cle, 2);
}

bool TXiRapportDImport::RapportAvecFichier(uint32_t ANumero) const {
    const TypeRapportDImport *r = Get(ANumero);
    if (!r) return false;
    const TypeFichierExterne *f = FFichiersExternes.Get(r->NumeroFichierExterne);
    if (!f) return false;
    // The report files are stored flat under their genre's folder: only the file name of
    // the attached path counts.
    const QString &chemin = f->CheminRelatif_;
    const QString nom =
        chemin.mid(std::max(chemin.lastIndexOf(u'\\'), chemin.lastIndexOf(u':')) + 1);
    return !nom.isEmpty() && FFichiersExternes.ExisteFichier(GenreFichierRapport, nom);
}
