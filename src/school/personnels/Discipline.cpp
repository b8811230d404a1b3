/*
 * Finds disciplines by code or by national discipline, builds their display texts and gives their
 * effective forecast duration. The named text methods go through LibelleSelonForme, each with its
 * own form and separator, so a change to a form reaches its callers. The forecast parameters are
 * shared with the rest of the program and read at the time of the call, so the same row can give
 * another duration once the calculation mode changes.
 */
#include "school/personnels/Discipline.h"

#include "data/tables/references/Referencement.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiDiscipline_Base::TXiDiscipline_Base(const TPtr<TParametresPrevisionnel> &APrevisionnel,
                                       TXiDisciplineGEP &ADisciplinesGEP)
    : TXiClientServeur(u"TXiDiscipline"_s), FPrevisionnel(APrevisionnel),
      FDisciplinesGEP(ADisciplinesGEP) {
    // The code is the one unique key here; labels and national links may repeat.
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexDisciplineGEP = CreerIndex(false, {u"NumeroDisciplineGEP"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexLibelleNom = CreerIndex(false, {u"Libelle"_s, u"Nom"_s});
    FIndexNomSansCasse = CreerIndex(false, {u"Nom^"_s});
    Referencements().ProposerIndex(*FIndexDisciplineGEP);
}

void TXiDiscipline_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDisciplineGEP"_s}, &FDisciplinesGEP, true);
}

void TXiDiscipline::ValeursParDefautDe(TypeDiscipline &ARecord) const {
    ViderArticle(&ARecord);
    // Set after the clearing, which would otherwise wipe them. Both calculation modes get their
    // entry.
    ARecord.PonderationsEffectives = {PonderationIndefinie(), PonderationIndefinie()};
}

uint32_t TXiDiscipline::NumeroDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeDiscipline::Nom, ANom);
}

// Here 0 is searched like another number and gives the disciplines without national link, unlike
// NumeroDeDisciplineGEP, which refuses it.
TCardinalDynArray TXiDiscipline::DisciplinesDeDisciplineGEP(uint32_t ADisciplineGEP) const {
    return NumerosDeChamp(*FIndexDisciplineGEP, &TypeDiscipline::NumeroDisciplineGEP,
                          ADisciplineGEP);
}

uint32_t TXiDiscipline::NumeroDeDisciplineGEP(uint32_t ADisciplineGEP) const {
    if (ADisciplineGEP == 0) return 0;
    return NumeroDeChamp(*FIndexDisciplineGEP, &TypeDiscipline::NumeroDisciplineGEP,
                         ADisciplineGEP);
}

// With code "L1900", label "Anglais" and " - " as separator, forms 0 to 5 give "L1900", "Anglais",
// "L1900 - Anglais", "Anglais - L1900", "Anglais" and "Anglais (L1900)".
QString TXiDiscipline::LibelleSelonForme(uint32_t ANumero, int32_t AForme,
                                         const QString &ASeparateur) const {
    const TypeDiscipline *r = Get(ANumero);
    if (!r) return QString();
    const QString nom = r->Nom.trimmed(), libelle = r->Libelle.trimmed();
    switch (AForme) {
    case 0: return nom;
    case 1: return libelle;
    case 2: return r->Libelle.isEmpty() ? nom : nom + ASeparateur + libelle;
    case 3: return r->Nom.isEmpty() ? libelle : libelle + ASeparateur + nom;
    case 4: return r->Libelle.isEmpty() ? nom : libelle;
    // Both texts go into one call of arg, which replaces them in a single pass; with two chained
    // calls, a "%2" inside the label would be replaced too.
    case 5: return r->Nom.isEmpty() ? libelle : u"%1 (%2)"_s.arg(r->Libelle, nom);
    default: return QString();
    }
}

QString TXiDiscipline::GetNom(uint32_t ANumero) const { return LibelleSelonForme(ANumero, 0, {}); }

QString TXiDiscipline::GetLibelle(uint32_t ANumero) const {
    return LibelleSelonForme(ANumero, 1, {});
}

QString TXiDiscipline::NomEtLibelle(uint32_t ANumero) const {
    return LibelleSelonForme(ANumero, 2, u" "_s);
}

// Same form as NomEtLibelle, with three spaces between code and label instead of one.
QString TXiDiscipline::NomEtLibelleLarge(uint32_t ANumero) const {
    return LibelleSelonForme(ANumero, 2, u"   "_s);
}

QString TXiDiscipline::LibelleOuNom(uint32_t ANumero) const {
    return LibelleSelonForme(ANumero, 4, {});
}

QString TXiDiscipline::StrLibelles(const TCardinalDynArray &ANumeros) const {
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())),
        [this](uint32_t n) { return GetLibelle(n); }, u", "_s, true);
}

TypeDureePondereePrev TXiDiscipline::PonderationEffective(uint32_t ANumero) const {
    const TypeDiscipline *r = Get(ANumero);
    // Entry 1 is for the calculation by class, entry 0 for the other mode.
    return r ? r->PonderationsEffectives[FPrevisionnel->GetCalculParClassePrev() ? 1 : 0]
             : PonderationIndefinie();
}

// When the base has no "L1900", the search gives 0 and every number but 0 answers true.
bool TXiDiscipline::EstDisciplineAutreQueL1900(uint32_t ANumero) const {
    return ANumero != 0 && ANumero != NumeroDeNom(u"L1900"_s);
}
