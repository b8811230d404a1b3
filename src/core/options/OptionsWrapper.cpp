/*
 * Keeps a set of options in three forms, the program's variables, a tree of typed values and an
 * XML file, and lets a user read and edit them as text. The same binding calls run in two
 * directions: with mlInitWrapper they copy variables and defaults into trees and register each
 * dotted path; with mlValidWrapper they copy accepted values back. FromFile replaces the tree,
 * validates it into the variables, then rebuilds it from them. ToFile writes the tree as it
 * stands, and an edited option reaches its variable only through Valider.
 */
#include "core/options/OptionsWrapper.h"

#include "core/objets/MessageSimple.h"
#include "core/proprietes/SauvegardeurXML.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/systeme/Directory.h"
#include "core/systeme/DossierSpecial.h"
#include "core/systeme/LigneDeCommande.h"
#include "core/texte/Conversions.h"
#include "core/xml/XMLUtils.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

TAV_RESSOURCE(OptionsWrapper, RS_LireFichierRelease_S,
              "Voulez-vous lire le fichier xml (%s) d'options alors que le logiciel a été "
              "compilé en mode release\r\net que le fichier xml ne contient pas forcément les "
              "options de production ?")
TAV_RESSOURCE(OptionsWrapper, RS_Modification_SS, "Modification de %s (%s)")
TAV_RESSOURCE(OptionsWrapper, RS_FichierIllisible_SS,
              "Le fichier d'options %s n'a pas pu être lu : %s")
TAV_RESSOURCE(OptionsWrapper, RS_ClasseNonInstanciable_S,
              "La classe %s n'est pas un jeu d'options instanciable")
TAV_RESSOURCE(OptionsWrapper, RS_IndiceHorsLimites, "Indice de liste hors limites (%d)")
TAV_RESSOURCE(OptionsWrapper, RS_ValeurIncorrecte_SS, "'%s' n'est pas une valeur de %s")
TAV_RESSOURCE(OptionsWrapper, RS_DateIncorrecte_S, "'%s' n'est pas une date correcte")
TAV_RESSOURCE(OptionsWrapper, RS_TypeSansOption_SS,
              "Le champ %s est de type %s, qu'aucune option ne peut avoir")

namespace {

// The dialog that edits one option, shared by the option sets of the process. While none is
// installed, EditerOptionNumero changes nothing.
TOptionsWrapper::TSaisieOption GSaisie;

const QString GRacine = QStringLiteral("Options");

// The bag that holds the last part of a dotted name, the groups made on the way.
TProprietes &Groupe(TProprietes &AProprietes, const QString &AChemin, QString &ANom) {
    // For "SMS.ModeTest" the loop enters "SMS" and ANom becomes "ModeTest"; a name without a dot
    // stays in the top bag. split returns at least one part, so last() is valid.
    const QStringList parties = AChemin.split(u'.');
    TProprietes *p = &AProprietes;
    for (qsizetype i = 0; i + 1 < parties.size(); ++i) p = &p->SousProprietes(parties[i]);
    ANom = parties.last();
    return *p;
}

// The value is taken by copy and moved in, so a caller can pass a reference into another tree and
// keep it intact.
void Placer(TProprietes &AProprietes, const QString &AChemin, TValeurProp AValeur) {
    QString nom;
    Groupe(AProprietes, AChemin, nom).SetValeur(nom, std::move(AValeur));
}

// Read-only counterpart of Groupe: a missing group gives nullptr instead of being created. The
// pointer aims into the tree, so don't keep it across a change.
const TValeurProp *Trouver(const TProprietes &AProprietes, const QString &AChemin) {
    const QStringList parties = AChemin.split(u'.');
    const TProprietes *p = &AProprietes;
    for (qsizetype i = 0; i + 1 < parties.size(); ++i) {
        const TValeurProp *v = p->Chercher(parties[i]);
        // A loaded file may hold a plain value under a group's name, so the kind is tested before
        // going in.
        if (!v || v->Type() != TypeValeurProp::tvProprietes) return nullptr;
        p = &v->Proprietes();
    }
    return p->Chercher(parties.last());
}

// The set's elements are numbered from the first one of its lowest byte.
int64_t PremierElement(const TInfoType *AInfo) { return AInfo ? AInfo->Minimum / 8 * 8 : 0; }

// AElement is an ordinal, not a bit position. Without a type the size in bytes sets the range: a
// 2-byte set takes 0 to 15.
bool ElementValide(const TInfoType *AInfo, int32_t ATaille, int64_t AElement) {
    if (AInfo) return AInfo->Minimum <= AElement && AElement <= AInfo->Maximum;
    return 0 <= AElement && AElement < int64_t(ATaille) * 8;
}

// ATaille must not exceed the Octets array; BindSet checks it before calling.
TEnsembleOctets EnsembleDepuis(const void *AValeur, int32_t ATaille) {
    TEnsembleOctets e;
    std::memcpy(e.Octets.data(), AValeur, size_t(ATaille));
    return e;
}

// Dates as the user reads them: the locale's short date, then the time when there is one.
QString DateEnTexte(TDateTime AValeur) {
    const TParametresLocale &locale = ParametresLocale();
    // The day is signed but the time runs forward from it: -1.25 is 29 December 1899 at 06:00.
    // Hence the truncation towards zero here and the absolute value below.
    const double jours = std::trunc(AValeur);
    const QDate date = QDate(1899, 12, 30).addDays(int64_t(jours));
    // Rounding to milliseconds first keeps 08:00:00, an inexact fraction of a day, from showing as
    // 07:59:59.
    const int64_t ms = std::llround(std::fabs(AValeur - jours) * 86400000.0);
    const QString sd(locale.SeparateurDate);
    const QString texte =
        Format(QStringLiteral("%.2d%s%.2d%s%.4d"), date.day(), sd, date.month(), sd, date.year());
    // A fraction that rounds up to a whole day would give 86400 seconds; the cap shows 23:59:59
    // rather than hour 24.
    const int64_t s = std::min<int64_t>(ms / 1000, 86399);
    if (s == 0) return texte;
    const QString sh(locale.SeparateurHeure);
    return texte + Format(QStringLiteral(" %.2d%s%.2d%s%.2d"), int32_t(s / 3600), sh,
                          int32_t(s / 60 % 60), sh, int32_t(s % 60));
}

[[noreturn]] void LeverDateIncorrecte(const QString &ATexte) {
    throw EConvertError(
        Format(ChargerChaineRessourceTraduite(OptionsWrapper_RS_DateIncorrecte_S), ATexte));
}

// Reads the format DateEnTexte writes, the seconds being optional. With / and : as separators,
// "05/03/2024 14:30" gives 5 March 2024 and 52200 seconds; a bare date means midnight.
TDateTime TexteEnDate(const QString &ATexte) {
    const TParametresLocale &locale = ParametresLocale();
    const QStringList parties = ATexte.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parties.isEmpty() || parties.size() > 2) LeverDateIncorrecte(ATexte);
    const QStringList jma = parties[0].split(locale.SeparateurDate);
    int32_t j = 0, m = 0, a = 0;
    if (jma.size() != 3 || !EssayerTexteEnInt32(jma[0], j) || !EssayerTexteEnInt32(jma[1], m) ||
        !EssayerTexteEnInt32(jma[2], a))
        LeverDateIncorrecte(ATexte);
    const QDate date(a, m, j);
    // Three good numbers can still be no date, such as 31 April.
    if (!date.isValid()) LeverDateIncorrecte(ATexte);
    int64_t secondes = 0;
    if (parties.size() == 2) {
        const QStringList hms = parties[1].split(locale.SeparateurHeure);
        // Checked before the loop, which fills an array of three.
        if (hms.size() < 2 || hms.size() > 3) LeverDateIncorrecte(ATexte);
        int32_t valeurs[3] = {0, 0, 0};
        for (qsizetype i = 0; i < hms.size(); ++i)
            if (!EssayerTexteEnInt32(hms[i], valeurs[i]) || valeurs[i] < 0)
                LeverDateIncorrecte(ATexte);
        if (valeurs[0] > 23 || valeurs[1] > 59 || valeurs[2] > 59) LeverDateIncorrecte(ATexte);
        secondes = valeurs[0] * 3600 + valeurs[1] * 60 + valeurs[2];
    }
    // For 29 December 1899 at 06:00, jours is -1 and heure 0.25, and the result is -1.25, which
    // DateEnTexte reads the same way.
    const double jours = double(QDate(1899, 12, 30).daysTo(date));
    const double heure = double(secondes) / 86400.0;
    // Before the origin the day counts back and the time still runs forward.
    return jours < 0 ? jours - heure : jours + heure;
}

[[noreturn]] void LeverValeurIncorrecte(const QString &ATexte, const QString &AType) {
    throw EConvertError(Format(
        ChargerChaineRessourceTraduite(OptionsWrapper_RS_ValeurIncorrecte_SS), ATexte, AType));
}

} // namespace

// Registers no option: a virtual call made here would not reach a derived class's BindOptions.
// Registration comes with Initialiser.
TOptionsWrapper::TOptionsWrapper() : TObjetInterfacable(true) {}

// Records one option under the same path in the five containers. The returned entry lets BindEnum
// and BindSet add their type and value names; use it before registering another option, which may
// move it.
TAutreInfo &TOptionsWrapper::Enregistrer(const QString &APathProp, TValeurProp AValeur,
                                         TValeurProp ADefaut, const QString &ADescr,
                                         const TFormeOption &AForme) {
    Placer(FValeurOptions, APathProp, std::move(AValeur));
    Placer(FValeursParDefaut, APathProp, std::move(ADefaut));
    // Has to come before FAutresInfos[APathProp] creates the entry. A path bound twice keeps its
    // first number and takes the later values.
    if (!FAutresInfos.contains(APathProp)) FIdentifiants.append(APathProp);
    FFormes.insert(APathProp, AForme);
    TAutreInfo &info = FAutresInfos[APathProp];
    info = TAutreInfo();
    info.Description = ADescr;
    return info;
}

// An option absent from the tree gives nullptr as well, so callers need a single test.
const TValeurProp *TOptionsWrapper::ValeurAValider(const QString &APathProp,
                                                   TypeValeurProp AType) const {
    // A value of another kind (a file written when the option had another type) is not
    // this option's: the variable keeps its value.
    const TValeurProp *v = Trouver(FValeurOptions, APathProp);
    return v && v->Type() == AType ? v : nullptr;
}

// Common body of the simple bindings. AType must be the kind that TValeurProp::Create gives for V,
// and ALire the member function that reads it, or a saved value would be refused when validated.
template <class V, class L>
void TOptionsWrapper::BindValeur(const QString &APathProp, V &AVal, const V &AValDef,
                                 const QString &ADescr, TypeModeLiaison AMode, TypeValeurProp AType,
                                 L ALire) {
    if (AMode == mlInitWrapper)
        Enregistrer(APathProp, TValeurProp::Create(AVal), TValeurProp::Create(AValDef), ADescr, {});
    else if (const TValeurProp *v = ValeurAValider(APathProp, AType))
        AVal = std::invoke(ALire, *v);
}

// The variable's type selects the overload and so the stored kind. If a variable goes from int32_t
// to int64_t, its old tvInteger value no longer matches and is ignored.
void TOptionsWrapper::Bind(const QString &APathProp, int32_t &AVal, int32_t AValDef,
                           const QString &ADescr, TypeModeLiaison AMode) {
    BindValeur(APathProp, AVal, AValDef, ADescr, AMode, TypeValeurProp::tvInteger,
               &TValeurProp::Entier);
}

void TOptionsWrapper::Bind(const QString &APathProp, uint32_t &AVal, uint32_t AValDef,
                           const QString &ADescr, TypeModeLiaison AMode) {
    BindValeur(APathProp, AVal, AValDef, ADescr, AMode, TypeValeurProp::tvCardinal,
               &TValeurProp::Cardinal);
}

void TOptionsWrapper::Bind(const QString &APathProp, int64_t &AVal, int64_t AValDef,
                           const QString &ADescr, TypeModeLiaison AMode) {
    BindValeur(APathProp, AVal, AValDef, ADescr, AMode, TypeValeurProp::tvInt64,
               &TValeurProp::Int64);
}

void TOptionsWrapper::Bind(const QString &APathProp, double &AVal, double AValDef,
                           const QString &ADescr, TypeModeLiaison AMode) {
    BindValeur(APathProp, AVal, AValDef, ADescr, AMode, TypeValeurProp::tvDouble,
               &TValeurProp::Flottant);
}

void TOptionsWrapper::Bind(const QString &APathProp, QString &AVal, const QString &AValDef,
                           const QString &ADescr, TypeModeLiaison AMode) {
    BindValeur(APathProp, AVal, AValDef, ADescr, AMode, TypeValeurProp::tvString,
               &TValeurProp::Chaine);
}

void TOptionsWrapper::BindBooleen(const QString &APathProp, bool &AVal, bool AValDef,
                                  const QString &ADescr, TypeModeLiaison AMode) {
    BindValeur(APathProp, AVal, AValDef, ADescr, AMode, TypeValeurProp::tvBoolean,
               &TValeurProp::Booleen);
}

// Does not use BindValeur because dates need CreateDateTime and the goDate form, by which
// GetStrType tells them from other kinds.
void TOptionsWrapper::BindDateTime(const QString &APathProp, TDateTime &AVal, TDateTime AValDef,
                                   const QString &ADescr, TypeModeLiaison AMode) {
    if (AMode == mlInitWrapper)
        Enregistrer(APathProp, TValeurProp::CreateDateTime(AVal),
                    TValeurProp::CreateDateTime(AValDef), ADescr, {TGenreOption::goDate});
    else if (const TValeurProp *v = ValeurAValider(APathProp, TypeValeurProp::tvDateTime))
        AVal = v->DateHeure();
}

// The variable's type is known only from ATypeInfoEnum, so it is read and written as an ordinal.
// The tree holds a tvInteger; the goEnumeration form later tells it from a plain integer.
void TOptionsWrapper::BindEnum(const QString &APathProp, void *AVal, const void *AValDef,
                               const QString &ADescr, const TInfoType *ATypeInfoEnum,
                               TypeModeLiaison AMode) {
    if (AMode == mlInitWrapper) {
        TAutreInfo &info =
            Enregistrer(APathProp, TValeurProp::Create(int32_t(ATypeInfoEnum->LireOrdinal(AVal))),
                        TValeurProp::Create(int32_t(ATypeInfoEnum->LireOrdinal(AValDef))), ADescr,
                        {TGenreOption::goEnumeration, ATypeInfoEnum});
        info.StrDuType = ATypeInfoEnum->Nom;
        // ListeEnum[0] is the name of MinEnum: with a minimum of 1, ordinal 3 is found at index 2.
        info.MinEnum = int32_t(ATypeInfoEnum->Minimum);
        info.ListeEnum = ATypeInfoEnum->NomsValeurs;
    } else if (const TValeurProp *v = ValeurAValider(APathProp, TypeValeurProp::tvInteger)) {
        // An ordinal outside the type (an edited file) is no value of the variable.
        if (ATypeInfoEnum->Minimum <= v->Entier() && v->Entier() <= ATypeInfoEnum->Maximum)
            ATypeInfoEnum->EcrireOrdinal(AVal, v->Entier());
    }
}

void TOptionsWrapper::BindSet(const QString &APathProp, void *AVal, const void *AValDef,
                              const QString &ADescr, int32_t ATaille,
                              const TInfoType *ATypeInfoSetof, TypeModeLiaison AMode) {
    // The size is checked before any bytes are copied to or from the fixed array.
    if (ATaille < 1 || ATaille > int32_t(sizeof(TEnsembleOctets::Octets))) LeverErreurEtendue();
    // A type that is not a set counts as none: elements are then shown as numbers and limited by
    // the byte size alone.
    const TInfoType *type =
        ATypeInfoSetof && ATypeInfoSetof->Kind == TypeKind::tkSet ? ATypeInfoSetof : nullptr;
    if (AMode == mlInitWrapper) {
        TAutreInfo &info =
            Enregistrer(APathProp, TValeurProp::CreateSet(EnsembleDepuis(AVal, ATaille)),
                        TValeurProp::CreateSet(EnsembleDepuis(AValDef, ATaille)), ADescr,
                        {TGenreOption::goEnsemble, type, ATaille});
        if (!type) return;
        info.StrDuType = type->Nom;
        info.MinEnum = int32_t(type->Element ? type->Element->Minimum : type->Minimum);
        if (type->Element) info.ListeEnum = type->Element->NomsValeurs;
    } else if (const TValeurProp *v = ValeurAValider(APathProp, TypeValeurProp::tvSet)) {
        // Bits that stand for no element of the type (an edited file) are dropped.
        TEnsembleOctets e;
        // Bit b stands for ordinal premier + b. For a set over 10 to 20, premier is 8, so element
        // 10 is bit 2, and bits 0 and 1 are dropped.
        const int64_t premier = PremierElement(type);
        for (int32_t b = 0; b < ATaille * 8; ++b)
            if (v->Ensemble().Contient(uint8_t(b)) && ElementValide(type, ATaille, premier + b))
                e.Inclure(uint8_t(b));
        std::memcpy(AVal, e.Octets.data(), size_t(ATaille));
    }
}

// Binds the fields of a described record, going into nested records with their name and a dot
// added to the prefix. AVariable and ADefauts must both be objects of the type AType describes,
// since one offset serves both.
void TOptionsWrapper::BindEnregistrement(const TInfoType *AType, void *AVariable,
                                         const void *ADefauts, const QString &APrefixe,
                                         TypeModeLiaison AMode) {
    for (const TypeInfoChampEnregistement &champ : AType->Champs) {
        void *v = static_cast<char *>(AVariable) + champ.Offset;
        const void *d = static_cast<const char *>(ADefauts) + champ.Offset;
        const QString chemin = APrefixe + champ.Nom;
        const TInfoType *type = champ.PtrInfoChamp;
        if (type->Kind == TypeKind::tkRecord) {
            // Makes the group before its fields, so it exists in the trees even if none of them is
            // an option.
            AddSubTree(chemin, AMode);
            BindEnregistrement(type, v, d, chemin + u'.', AMode);
            continue;
        }
        if (!champ.AvecDeclOption) continue;
        const QString &descr = champ.DeclOption;
        // Exact types are recognised by the address of their description, then enumerations and
        // sets by their kind. A declared option of another type raises, so a new type needs a
        // branch here.
        if (type == InfoType<bool>())
            BindBooleen(chemin, *static_cast<bool *>(v), *static_cast<const bool *>(d), descr,
                        AMode);
        else if (type == InfoType<int32_t>())
            Bind(chemin, *static_cast<int32_t *>(v), *static_cast<const int32_t *>(d), descr,
                 AMode);
        else if (type == InfoType<uint32_t>())
            Bind(chemin, *static_cast<uint32_t *>(v), *static_cast<const uint32_t *>(d), descr,
                 AMode);
        else if (type == InfoType<int64_t>())
            Bind(chemin, *static_cast<int64_t *>(v), *static_cast<const int64_t *>(d), descr,
                 AMode);
        else if (type == InfoType<double>())
            Bind(chemin, *static_cast<double *>(v), *static_cast<const double *>(d), descr, AMode);
        else if (type == InfoTypeDateTime())
            BindDateTime(chemin, *static_cast<TDateTime *>(v), *static_cast<const TDateTime *>(d),
                         descr, AMode);
        else if (type == InfoType<QString>())
            Bind(chemin, *static_cast<QString *>(v), *static_cast<const QString *>(d), descr,
                 AMode);
        else if (type->Kind == TypeKind::tkEnumeration)
            BindEnum(chemin, v, d, descr, type, AMode);
        else if (type->Kind == TypeKind::tkSet)
            BindSet(chemin, v, d, descr, type->Taille, type, AMode);
        else
            throw EExceptionOptions(
                Format(ChargerChaineRessourceTraduite(OptionsWrapper_RS_TypeSansOption_SS), chemin,
                       type->Nom));
    }
}

// SousProprietes is called for its effect of making the group. Validation only reads the trees, so
// it leaves at once.
void TOptionsWrapper::AddSubTree(const QString &APathProp, TypeModeLiaison AMode) {
    if (AMode != mlInitWrapper) return;
    QString nom;
    Groupe(FValeurOptions, APathProp, nom).SousProprietes(nom);
    Groupe(FValeursParDefaut, APathProp, nom).SousProprietes(nom);
}

// Loads through a temporary set; what remains afterwards is in the variables it binds. A missing
// file or a "no" from the user is not an error, so the result of FromFile is not used.
void TOptionsWrapper::ChargerDepuisFichier(TClass AClasse, const QString &ANom) {
    const TPtr<TObjetInterfacable> objet = AClasse->CreerInstance();
    auto *options = dynamic_cast<TOptionsWrapper *>(objet.get());
    if (!options)
        throw EInvalidCast(
            Format(ChargerChaineRessourceTraduite(OptionsWrapper_RS_ClasseNonInstanciable_S),
                   AClasse->ClassName()));
    options->FromFile(ANom);
}

QString TOptionsWrapper::FichierSauvegarde() const {
    // Asked for once and kept for the process. The name is joined without a separator, so the
    // folder has to come with a trailing one.
    static const QString dossier = GetDossierInterneApplication();
    return dossier + FNomOptions + QStringLiteral(".xml");
}

// Returns false with nothing changed when there is no file or the user declines, and raises before
// touching the tree when the document cannot be loaded.
bool TOptionsWrapper::FromFile(const QString &ANom) {
    const QString nom = ANom.isEmpty() ? FichierSauvegarde() : ANom;
    if (!QFileInfo(nom).isFile()) return false;
    // Only a start without parameters asks; with any parameter the file is read without a
    // question.
    if (TLigneDeCommande::ParamCount() == 0) {
        const QString question = Format(
            ChargerChaineRessourceTraduite(OptionsWrapper_RS_LireFichierRelease_S), ClassName());
        // The stop icon, Yes and No, no title.
        if (AfficherMessageSimple(true, question, QString(), 3, BoutonMessageOui | BoutonMessageNon,
                                  nullptr, false, true, 0, false) != ReponseMessageOui)
            return false;
    }
    const TPtr<IDocumentXml> document = CreerDocumentXml();
    if (!document->load(nom) || !document->documentElement())
        throw EExceptionOptions(
            Format(ChargerChaineRessourceTraduite(OptionsWrapper_RS_FichierIllisible_SS), nom,
                   document->parseError().reason));
    // Read into a local tree first, so that an exception while reading leaves the current values
    // in place.
    TProprietes lues;
    TSauvegardeurXML::LireXML(lues, TPtr<INoeudXml>(document->documentElement().get()));
    FValeurOptions = std::move(lues);
    Valider();
    // The file may lack options (one of an older version) or hold values of another kind,
    // which the variables did not take: the options are made again from the variables, so
    // that each holds its declared kind and none is missing.
    Initialiser();
    return true;
}

// Rebuilds the set from the variables. FAutresInfos and FIdentifiants must be emptied together:
// with old entries left in the former, Enregistrer would take each path as known and give it no
// number.
void TOptionsWrapper::Initialiser() {
    FValeurOptions.Vider();
    FValeursParDefaut.Vider();
    FAutresInfos.clear();
    FIdentifiants.clear();
    FFormes.clear();
    BindOptions(mlInitWrapper);
}

void TOptionsWrapper::Valider() { BindOptions(mlValidWrapper); }

// Saves the tree, not the variables: after a direct change of a variable, Initialiser has to run
// for the file to follow.
void TOptionsWrapper::ToFile() {
    const QString nom = FichierSauvegarde();
    TDirectory::CreateDirectory(QFileInfo(nom).path());
    const TPtr<IDocumentXml> document = CreerDocumentXml();
    // XML allows the declaration only at the very start, so it is appended before the root.
    document->appendChild(document->createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    const TPtr<IElementXml> racine = document->createElement(GRacine);
    document->appendChild(TPtr<INoeudXml>(racine.get()));
    TSauvegardeurXML::EcrireXML(FValeurOptions, TPtr<INoeudXml>(racine.get()));
    EnregistrerDocumentFormate(document, nom);
}

// Also false when there is no file to remove. The values in memory stay as they are.
bool TOptionsWrapper::DeleteFile() { return QFile::remove(FichierSauvegarde()); }

// The methods that take an option number come through here, so a number out of range raises before
// any lookup. Numbers follow the order of registration.
const QString &TOptionsWrapper::Identifiant(int32_t ANumero) const {
    if (ANumero < 0 || ANumero >= FIdentifiants.size())
        throw EListError(
            Format(ChargerChaineRessourceTraduite(OptionsWrapper_RS_IndiceHorsLimites), ANumero));
    return FIdentifiants[ANumero];
}

const TValeurProp &TOptionsWrapper::Valeur(int32_t ANumero) const {
    // Needs no null test because Enregistrer adds a path to the list and to both trees together.
    // Code that removes an option must keep them in step.
    return *Trouver(FValeurOptions, Identifiant(ANumero));
}

const TValeurProp &TOptionsWrapper::ValeurParDefaut(int32_t ANumero) const {
    return *Trouver(FValeursParDefaut, Identifiant(ANumero));
}

QString TOptionsWrapper::GetStrIdentifiant(int32_t ANumero) const { return Identifiant(ANumero); }

QString TOptionsWrapper::GetStrDescription(int32_t ANumero) const {
    return FAutresInfos.value(Identifiant(ANumero)).Description;
}

// The described name of an enumeration or set comes first. Dates are settled before the switch,
// which has no case for them and would call them strings.
QString TOptionsWrapper::GetStrType(int32_t ANumero) const {
    const QString &id = Identifiant(ANumero);
    const TFormeOption forme = FFormes.value(id);
    if (!FAutresInfos.value(id).StrDuType.isEmpty()) return FAutresInfos.value(id).StrDuType;
    if (forme.Genre == TGenreOption::goDate) return QStringLiteral("TDateTime");
    switch (Valeur(ANumero).Type()) {
    case TypeValeurProp::tvInteger: return QStringLiteral("Integer");
    case TypeValeurProp::tvCardinal: return QStringLiteral("Cardinal");
    case TypeValeurProp::tvInt64: return QStringLiteral("Int64");
    case TypeValeurProp::tvDouble: return QStringLiteral("Double");
    case TypeValeurProp::tvBoolean: return QStringLiteral("Boolean");
    case TypeValeurProp::tvSet: return QStringLiteral("Set");
    default: return QStringLiteral("String");
    }
}

// Gives the current value in the syntax that LireTexte reads, so the text can be offered for
// editing.
QString TOptionsWrapper::GetStrValeur(int32_t ANumero) const {
    const TValeurProp &v = Valeur(ANumero);
    const QString &id = Identifiant(ANumero);
    const TAutreInfo info = FAutresInfos.value(id);
    const TFormeOption forme = FFormes.value(id);
    const auto nomElement = [&](int64_t AOrdinal) {
        const int64_t i = AOrdinal - info.MinEnum;
        // An ordinal without a name is shown as its number, which LireTexte accepts too.
        return 0 <= i && i < info.ListeEnum.size() ? info.ListeEnum[i] : QString::number(AOrdinal);
    };
    switch (v.Type()) {
    case TypeValeurProp::tvBoolean:
        return v.Booleen() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TypeValeurProp::tvInteger:
        return forme.Genre == TGenreOption::goEnumeration ? nomElement(v.Entier())
                                                          : QString::number(v.Entier());
    case TypeValeurProp::tvCardinal: return QString::number(v.Cardinal());
    case TypeValeurProp::tvInt64: return QString::number(v.Int64());
    case TypeValeurProp::tvDouble: return DoubleEnTexteLocale(v.Flottant());
    case TypeValeurProp::tvDateTime: return DateEnTexte(v.DateHeure());
    case TypeValeurProp::tvSet: {
        QStringList elements;
        const int64_t premier = PremierElement(forme.Info);
        // Goes from the lowest bit up, so elements appear in ascending order however they were
        // typed.
        for (int32_t b = 0; b < forme.Taille * 8; ++b)
            if (v.Ensemble().Contient(uint8_t(b))) elements.append(nomElement(premier + b));
        return u'[' + elements.join(QStringLiteral(", ")) + u']';
    }
    default: return v.Chaine();
    }
}

// Compares the two trees, so an edit not yet validated already counts as a difference.
bool TOptionsWrapper::GetEstValeurParDefaut(int32_t ANumero) const {
    return Valeur(ANumero) == ValeurParDefaut(ANumero);
}

// Resets the tree only; the variable follows at the next Valider.
void TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
    Placer(FValeurOptions, Identifiant(ANumero), ValeurParDefaut(ANumero));
}

// The option's current kind, not the look of the text, decides how the text is read. Nothing is
// stored here; that is left to EditerOptionNumero.
TValeurProp TOptionsWrapper::LireTexte(int32_t ANumero, const QString &ATexte) const {
    const QString &id = Identifiant(ANumero);
    const TAutreInfo info = FAutresInfos.value(id);
    const TFormeOption forme = FFormes.value(id);
    const QString texte = ATexte.trimmed();
    // An enumeration or set member by its name (any case), else by its number.
    const auto ordinal = [&](const QString &AElement, int64_t &AOrdinal) {
        for (qsizetype i = 0; i < info.ListeEnum.size(); ++i)
            if (AElement.compare(info.ListeEnum[i], Qt::CaseInsensitive) == 0) {
                // The reverse of the name lookup in GetStrValeur: index 0 is ordinal MinEnum.
                AOrdinal = info.MinEnum + i;
                return true;
            }
        return EssayerTexteEnInt64(AElement, AOrdinal);
    };
    switch (Valeur(ANumero).Type()) {
    case TypeValeurProp::tvBoolean: return TValeurProp::Create(TexteEnBooleen(texte));
    case TypeValeurProp::tvInteger: {
        if (forme.Genre != TGenreOption::goEnumeration)
            return TValeurProp::Create(TexteEnInt32(texte));
        int64_t o = 0;
        // BindEnum always gives the form its type, so Info is not null here. For sets it may be
        // null, which PremierElement and ElementValide allow for.
        if (!ordinal(texte, o) || o < forme.Info->Minimum || o > forme.Info->Maximum)
            LeverValeurIncorrecte(ATexte, GetStrType(ANumero));
        return TValeurProp::Create(int32_t(o));
    }
    case TypeValeurProp::tvCardinal: return TValeurProp::Create(TexteEnUInt32(texte));
    case TypeValeurProp::tvInt64: return TValeurProp::Create(TexteEnInt64(texte));
    case TypeValeurProp::tvDouble: return TValeurProp::Create(TexteLocaleEnDouble(texte));
    case TypeValeurProp::tvDateTime: return TValeurProp::CreateDateTime(TexteEnDate(texte));
    case TypeValeurProp::tvSet: {
        // The brackets are required even for the empty set, written [].
        if (!texte.startsWith(u'[') || !texte.endsWith(u']'))
            LeverValeurIncorrecte(ATexte, GetStrType(ANumero));
        TEnsembleOctets e;
        const int64_t premier = PremierElement(forme.Info);
        for (const QString &element :
             texte.mid(1, texte.size() - 2).split(u',', Qt::SkipEmptyParts)) {
            int64_t o = 0;
            // The ordinal is checked against the type, then its bit against the variable's size: a
            // 2-byte set whose first element is 8 has room for 8 to 23, not 24.
            if (!ordinal(element.trimmed(), o) || !ElementValide(forme.Info, forme.Taille, o) ||
                o - premier < 0 || o - premier >= forme.Taille * 8)
                LeverValeurIncorrecte(ATexte, GetStrType(ANumero));
            e.Inclure(uint8_t(o - premier));
        }
        return TValeurProp::CreateSet(e);
    }
    // A string keeps the spaces around it, so the untrimmed text is used.
    default: return TValeurProp::Create(ATexte);
    }
}

// Returns true only when the tree received a different value. A cancelled dialog or an unchanged
// value gives false, and text that does not fit raises from LireTexte with the old value kept.
bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero, QObject *AParent) {
    const QString &id = Identifiant(ANumero);
    if (!GSaisie) return false;
    QString texte = GetStrValeur(ANumero);
    const QString titre = Format(ChargerChaineRessourceTraduite(OptionsWrapper_RS_Modification_SS),
                                 id, GetStrType(ANumero));
    if (!GSaisie(AParent, titre, FAutresInfos.value(id), texte)) return false;
    TValeurProp valeur = LireTexte(ANumero, texte);
    if (valeur == Valeur(ANumero)) return false;
    Placer(FValeurOptions, id, std::move(valeur));
    return true;
}

// Hands back the previous dialog so that a caller can restore it later; passing an empty function
// uninstalls the current one.
TOptionsWrapper::TSaisieOption TOptionsWrapper::DefinirSaisieOption(TSaisieOption ASaisie) {
    TSaisieOption ancienne = std::move(GSaisie);
    GSaisie = std::move(ASaisie);
    return ancienne;
}
