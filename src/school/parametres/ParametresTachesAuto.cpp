/*
 * Keeps the settings of the automatic exports and imports as whole records and reports their
 * changes field by field. A setter first lists the fields that differ from the stored record, then
 * Stocker takes the snapshot and stores, then Notifier passes the list on; the setters of the
 * Dorvane, SocleEnt and ICal exports also publish. AppliquerModification goes the other way: it
 * lays the received keys over a record and, except for the identifier export, calls the setter.
 * Both directions must agree on each key and its type. Snapshots take a separate path, one
 * traversal of the fields shared by writing and reading.
 */
#include "school/parametres/ParametresTachesAuto.h"

#include "core/serialisation/Formateur.h"
#include "data/parametres/PersistanceParametresBase.h"

#include <algorithm>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

using TListeParametres = std::vector<TPtr<TCustomParametre>>;

// The field under its key when it changed (floats compared exactly, sets by their
// Cardinals).
template <class P, class T>
void AjouterSi(TListeParametres &AListe, const QString &ACle, const T &AAncien, const T &ANouveau) {
    // The comparison uses the field's own type; only a changed value is converted to the
    // parameter's type, which is how an enumeration can be listed as a Cardinal.
    if (AAncien != ANouveau)
        AListe.push_back(NouveauParametre<P>(ACle, typename P::TypeValeur(ANouveau)));
}

// Index 3 under "DAT" gives "DAT3". Setters and replay both build their numbered keys here, so the
// two cannot drift apart.
QString CleNumerotee(const char16_t *ACle, int32_t AIndice) {
    return QString::fromUtf16(ACle) + QString::number(AIndice);
}

uint32_t EnCardinal(const TypeModificationsExportAutoDv &AEnsemble) {
    return TMethodesModificationsExportAutoDv::EnsembleEnCardinal(AEnsemble);
}

// The changed fields of an export record, in record order.
void AjouterChangements(TListeParametres &AListe, const TypeExportAutoSocleEnt &AAncien,
                        const TypeExportAutoSocleEnt &ANouveau) {
    AjouterSi<TParametreBooleen>(AListe, u"AC"_s, AAncien.Activer, ANouveau.Activer);
    AjouterSi<TParametreCardinal>(AListe, u"MO"_s, EnCardinal(AAncien.TypeModif),
                                  EnCardinal(ANouveau.TypeModif));
    AjouterSi<TParametreBooleen>(AListe, u"ON"_s, AAncien.ExportOnSave, ANouveau.ExportOnSave);
    AjouterSi<TParametreBooleen>(AListe, u"TE"_s, AAncien.ExportPourTousEtabs,
                                 ANouveau.ExportPourTousEtabs);
    AjouterSi<TParametreCardinal>(AListe, u"HE"_s, AAncien.HeureExport, ANouveau.HeureExport);
    AjouterSi<TParametreBooleen>(AListe, u"HF"_s, AAncien.HeureFixe, ANouveau.HeureFixe);
    AjouterSi<TParametreDouble>(AListe, u"PE"_s, AAncien.PeriodeExport.Valeur,
                                ANouveau.PeriodeExport.Valeur);
}

void AjouterChangements(TListeParametres &AListe, const TypeExportAutoDorvane &AAncien,
                        const TypeExportAutoDorvane &ANouveau) {
    // The cast selects the overload for the common fields. Without it this overload would match
    // again and call itself without end.
    AjouterChangements(AListe, static_cast<const TypeExportAutoSocleEnt &>(AAncien), ANouveau);
    AjouterSi<TParametreBooleen>(AListe, u"EX"_s, AAncien.Export2012, ANouveau.Export2012);
}

// The keys of a replay that are present, over a record.
void LireCles(const TDictionnaireParametres &AParametres, TypeExportAutoSocleEnt &AExport) {
    AParametres.TryGetBooleen(u"AC"_s, AExport.Activer);
    // Goes through a local because the key carries a Cardinal and the field is a set; it is read
    // only when the key was found, so it needs no initial value.
    uint32_t modif;
    if (AParametres.TryGetCardinal(u"MO"_s, modif))
        AExport.TypeModif = TMethodesModificationsExportAutoDv::CardinalEnEnsemble(modif);
    AParametres.TryGetBooleen(u"ON"_s, AExport.ExportOnSave);
    AParametres.TryGetBooleen(u"TE"_s, AExport.ExportPourTousEtabs);
    AParametres.TryGetCardinal(u"HE"_s, AExport.HeureExport);
    AParametres.TryGetBooleen(u"HF"_s, AExport.HeureFixe);
    AParametres.TryGetDouble(u"PE"_s, AExport.PeriodeExport.Valeur);
}

void LireCles(const TDictionnaireParametres &AParametres, TypeExportAutoDorvane &AExport) {
    // As in AjouterChangements, the cast reaches the common overload instead of recursing into
    // this one.
    LireCles(AParametres, static_cast<TypeExportAutoSocleEnt &>(AExport));
    AParametres.TryGetBooleen(u"EX"_s, AExport.Export2012);
}

// An enumeration of one byte travels as the low byte of a Cardinal.
template <class E>
void LireEnumeration(const TDictionnaireParametres &AParametres, const QString &ACle, E &AValeur) {
    // Only the low byte counts: a received 258 becomes the enumeration's value 2. Without the key,
    // AValeur is not assigned.
    uint32_t v;
    if (AParametres.TryGetCardinal(ACle, v)) AValeur = E(uint8_t(v));
}

// The snapshot's forms: one write or read per field, sets through their conversions,
// one-byte enumerations as a Byte.
struct TEcritureInstantane {
    // Borrowed for the duration of one traversal; the visitor does not release it.
    IFormatter *F;
    void operator()(const bool &AValeur) { F->WriteBoolean(AValeur); }
    void operator()(const uint32_t &AValeur) { F->WriteCardinal(AValeur); }
    void operator()(const double &AValeur) { F->WriteDouble(AValeur); }
    void operator()(const TypeDuree &AValeur) { F->WriteDouble(AValeur.Valeur); }
    void operator()(const QString &AValeur) { F->WriteString(AValeur); }
    void operator()(const TypeModificationsExportAutoDv &AValeur) {
        F->WriteCardinal(EnCardinal(AValeur));
    }
    void operator()(const TypeEnsembleMessagesDAlerte &AValeur) {
        F->WriteCardinal(
            TMethodesEnsembleMessagesDAlerteImportAutoTav::EnsembleEnCardinal(AValeur));
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const E &AValeur) {
        // WriteByte keeps one byte, so a wider enumeration would lose its upper part unnoticed.
        // This stops the build instead.
        static_assert(sizeof(E) == 1);
        F->WriteByte(uint8_t(AValeur));
    }
};

// Mirror of TEcritureInstantane: each type must be read in the form it was written in, since no
// field name is passed to the formatter that could reveal a mismatch. The parameters are non-const
// references, so a number of a type without its own overload does not compile rather than being
// read through a conversion.
struct TLectureInstantane {
    IFormatter *F;
    void operator()(bool &AValeur) { AValeur = F->ReadBoolean(); }
    void operator()(uint32_t &AValeur) { AValeur = F->ReadCardinal(); }
    void operator()(double &AValeur) { AValeur = F->ReadDouble(); }
    void operator()(TypeDuree &AValeur) { AValeur.Valeur = F->ReadDouble(); }
    void operator()(QString &AValeur) { AValeur = F->ReadString(); }
    void operator()(TypeModificationsExportAutoDv &AValeur) {
        AValeur = TMethodesModificationsExportAutoDv::CardinalEnEnsemble(F->ReadCardinal());
    }
    void operator()(TypeEnsembleMessagesDAlerte &AValeur) {
        AValeur =
            TMethodesEnsembleMessagesDAlerteImportAutoTav::CardinalEnEnsemble(F->ReadCardinal());
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(E &AValeur) { AValeur = E(F->ReadByte()); }
};

// The fields common to both kinds of export. A Dorvane record is passed as its base, and the
// caller visits its extra field afterwards.
template <class V> void ParcourirExport(TypeExportAutoSocleEnt &AExport, V &AVisiteur) {
    AVisiteur(AExport.Activer);
    AVisiteur(AExport.TypeModif);
    AVisiteur(AExport.ExportOnSave);
    AVisiteur(AExport.ExportPourTousEtabs);
    AVisiteur(AExport.HeureExport);
    AVisiteur(AExport.HeureFixe);
    AVisiteur(AExport.PeriodeExport);
}

} // namespace

// The order of these visits is the snapshot's layout. Writing and reading both run through here,
// so a field added once is covered on both sides, while a field left out would keep its new value
// after a rollback. Not const, because the reading visitor assigns to the fields.
template <class V> void TParametresTachesAuto::ParcourirChamps(V &AVisiteur) {
    for (TypeExportAutoDorvane &e : FExportAutoDorvane) {
        ParcourirExport(e, AVisiteur);
        AVisiteur(e.Export2012);
    }
    for (TypeExportAutoSocleEnt &e : FExportAutoSocleEnt) ParcourirExport(e, AVisiteur);
    TypeParametresLectureAutoTav &l = FLectureAuto;
    AVisiteur(l.FrequenceDActivation);
    AVisiteur(l.HeureImport);
    AVisiteur(l.IntervalleDImport);
    AVisiteur(l.RepertoireDeLecture);
    // The number of dates is not written, so the array must have the same size when the snapshot
    // is read back.
    for (double &d : l.DateGenerationTav) AVisiteur(d);
    AVisiteur(l.MessagesDAlerte);
    AVisiteur(l.DateTimeProchainImportAutoTav);
    AVisiteur(l.ImportAutomatiqueDe);
    AVisiteur(l.IgnorerGAEV);
    AVisiteur(l.ForcerAffectationRessources);
    AVisiteur(l.MisEnPause);
    TypeInfoExportCasIdProduit &c = FInfoExportCasIdProduit;
    AVisiteur(c.RechercheParIdProduitServeur);
    AVisiteur(c.RechercheParIdProduitHttp);
    AVisiteur(c.Destinataire);
    AVisiteur(c.CodeRapprochement);
    AVisiteur(c.UrlExport);
    AVisiteur(c.ExportAutoActif);
    // These records have no TypeModif or ExportPourTousEtabs and visit HeureFixe before
    // HeureExport, so they do not go through ParcourirExport.
    for (TypeParametresExportAutoICal &e : FExportAutoICal) {
        AVisiteur(e.Activer);
        AVisiteur(e.ExportOnSave);
        AVisiteur(e.HeureFixe);
        AVisiteur(e.HeureExport);
        AVisiteur(e.PeriodeExport);
    }
}

template <class R>
bool TParametresTachesAuto::Stocker(R &AStocke, const R &AValeur, const TListeParametres &AListe,
                                    size_t AFixes) {
    // AFixes counts the parameters present even without a change. An export's list starts with
    // "CS", so size 1 means nothing changed and size 2 means one field did; the other setters pass
    // 0.
    if (AListe.size() == AFixes) return false;
    // Must come before the assignment, as the snapshot has to hold the old values.
    PrendreInstantane();
    AStocke = AValeur;
    return true;
}

void TParametresTachesAuto::Notifier(uint32_t ANumeroSetter, const TListeParametres &AListe,
                                     bool AForcer) {
    if (!AForcer && NotificationsSuspendues()) return;
    // The third argument is the index of the last parameter, not the count: "CS" and two changed
    // fields make three entries and pass 2.
    NotifierModificationParametre(ANumeroSetter, AListe, int32_t(AListe.size()) - 1, AForcer);
}

template <class R>
void TParametresTachesAuto::ChangerExport(uint32_t ANumeroSetter, R (&AExports)[2], bool ACS,
                                          const R &AValeur, const QString &ASuffixe) {
    // "CS" tells the replay which of the two records the other keys belong to. ACS is also the
    // array index, false being 0 and true 1.
    TListeParametres liste{NouveauParametre<TParametreBooleen>(u"CS"_s, ACS)};
    // Compared before Stocker runs; afterwards the old and new values would be equal and the list
    // would stay empty.
    AjouterChangements(liste, AExports[ACS], AValeur);
    if (!Stocker(AExports[ACS], AValeur, liste, 1)) return;
    Notifier(ANumeroSetter, liste, false);
    // Reached even when Notifier returned early because notifications are suspended. The address
    // is that of this call's parameter, so it is valid only until the call returns.
    PublierModification(ASuffixe, &ACS);
}

void TParametresTachesAuto::SetExportAutoDorvane(bool ACS, const TypeExportAutoDorvane &AValeur) {
    ChangerExport(cSetExportAutoDorvane, FExportAutoDorvane, ACS, AValeur,
                  SuffixeExportAutoDorvane());
}

void TParametresTachesAuto::SetExportAutoSocleEnt(bool ACS, const TypeExportAutoSocleEnt &AValeur) {
    ChangerExport(cSetExportAutoSocleEnt, FExportAutoSocleEnt, ACS, AValeur,
                  SuffixeExportAutoSocleEnt());
}

void TParametresTachesAuto::SetParametresLectureAuto(const TypeParametresLectureAutoTav &AValeur) {
    // A reference to the stored record, which still holds the old values until Stocker succeeds.
    const TypeParametresLectureAutoTav &a = FLectureAuto;
    TListeParametres liste;
    AjouterSi<TParametreCardinal>(liste, u"FQA"_s, a.FrequenceDActivation,
                                  AValeur.FrequenceDActivation);
    AjouterSi<TParametreDateTime>(liste, u"HIM"_s, a.HeureImport, AValeur.HeureImport);
    AjouterSi<TParametreCardinal>(liste, u"INT"_s, a.IntervalleDImport, AValeur.IntervalleDImport);
    AjouterSi<TParametreString>(liste, u"REP"_s, a.RepertoireDeLecture,
                                AValeur.RepertoireDeLecture);
    // One key per date, "DAT0", "DAT1" and so on, so that changing one date does not send the
    // others.
    for (int32_t i = 0; i < int32_t(a.DateGenerationTav.size()); ++i)
        AjouterSi<TParametreDateTime>(liste, CleNumerotee(u"DAT", i),
                                      a.DateGenerationTav[size_t(i)],
                                      AValeur.DateGenerationTav[size_t(i)]);
    using TAlertes = TMethodesEnsembleMessagesDAlerteImportAutoTav;
    // The set is compared and sent as its Cardinal, which the replay turns back into a set.
    AjouterSi<TParametreCardinal>(liste, u"ALT"_s, TAlertes::EnsembleEnCardinal(a.MessagesDAlerte),
                                  TAlertes::EnsembleEnCardinal(AValeur.MessagesDAlerte));
    AjouterSi<TParametreDateTime>(liste, u"DPI"_s, a.DateTimeProchainImportAutoTav,
                                  AValeur.DateTimeProchainImportAutoTav);
    AjouterSi<TParametreCardinal>(liste, u"IMP"_s, a.ImportAutomatiqueDe,
                                  AValeur.ImportAutomatiqueDe);
    AjouterSi<TParametreBooleen>(liste, u"GAEV"_s, a.IgnorerGAEV, AValeur.IgnorerGAEV);
    AjouterSi<TParametreBooleen>(liste, u"RES"_s, a.ForcerAffectationRessources,
                                 AValeur.ForcerAffectationRessources);
    AjouterSi<TParametreBooleen>(liste, u"MEP"_s, a.MisEnPause, AValeur.MisEnPause);
    // The list has no leading parameter here, so an empty list is what means no change.
    if (!Stocker(FLectureAuto, AValeur, liste, 0)) return;
    Notifier(cSetParametresLectureAuto, liste, true);
}

void TParametresTachesAuto::SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit &AValeur) {
    const TypeInfoExportCasIdProduit &a = FInfoExportCasIdProduit;
    TListeParametres liste;
    AjouterSi<TParametreBooleen>(liste, u"IDPR"_s, a.RechercheParIdProduitServeur,
                                 AValeur.RechercheParIdProduitServeur);
    AjouterSi<TParametreBooleen>(liste, u"IDPRHTTP"_s, a.RechercheParIdProduitHttp,
                                 AValeur.RechercheParIdProduitHttp);
    AjouterSi<TParametreCardinal>(liste, u"IDPD"_s, a.Destinataire, AValeur.Destinataire);
    AjouterSi<TParametreString>(liste, u"IDPCR"_s, a.CodeRapprochement, AValeur.CodeRapprochement);
    AjouterSi<TParametreString>(liste, u"IDPURL"_s, a.UrlExport, AValeur.UrlExport);
    AjouterSi<TParametreBooleen>(liste, u"IDPAUT"_s, a.ExportAutoActif, AValeur.ExportAutoActif);
    // Same order as the other setters, snapshot and store before the notification, but nothing is
    // published.
    if (!Stocker(FInfoExportCasIdProduit, AValeur, liste, 0)) return;
    Notifier(cSetInfoExportCasIdProduit, liste, false);
}

void TParametresTachesAuto::SetExportAutoICal(int32_t AIndice,
                                              const TypeParametresExportAutoICal &AValeur) {
    // The index is checked before the reference is formed. The reference is the stored record
    // itself, so every comparison has to precede Stocker.
    TypeParametresExportAutoICal &a = FExportAutoICal[IndiceVerifie(AIndice, NombreExportsICal)];
    TListeParametres liste;
    // The export's number is part of each key instead of a parameter of its own: switching on
    // export 2 sends just "AC2".
    AjouterSi<TParametreBooleen>(liste, CleNumerotee(u"AC", AIndice), a.Activer, AValeur.Activer);
    AjouterSi<TParametreBooleen>(liste, CleNumerotee(u"ON", AIndice), a.ExportOnSave,
                                 AValeur.ExportOnSave);
    AjouterSi<TParametreBooleen>(liste, CleNumerotee(u"HF", AIndice), a.HeureFixe,
                                 AValeur.HeureFixe);
    AjouterSi<TParametreCardinal>(liste, CleNumerotee(u"HE", AIndice), a.HeureExport,
                                  AValeur.HeureExport);
    AjouterSi<TParametreDouble>(liste, CleNumerotee(u"PE", AIndice), a.PeriodeExport.Valeur,
                                AValeur.PeriodeExport.Valeur);
    if (!Stocker(a, AValeur, liste, 0)) return;
    Notifier(cSetExportAutoICal, liste, false);
    PublierModification(SuffixeExportAutoICal(), &AIndice);
}

// Assigns the fields directly, without snapshot, notification or publication, unlike the setters.
void TParametresTachesAuto::InitialiserTachesAuto() {
    for (TypeExportAutoDorvane &e : FExportAutoDorvane) e = ExportAutoDorvaneParDefaut();
    for (TypeExportAutoSocleEnt &e : FExportAutoSocleEnt) e = ExportAutoSocleEntParDefaut();
    for (TypeParametresExportAutoICal &e : FExportAutoICal) e = ExportAutoICalParDefaut();

    TypeParametresLectureAutoTav &l = FLectureAuto;
    l.FrequenceDActivation = FA_Aucune;
    l.HeureImport = 0;
    l.IntervalleDImport = 2;
    // Without persistence the name is empty, no separator is found and the folder ends up empty
    // too.
    const QString fichier = Persistance() ? Persistance()->NomFichierBase() : QString();
    // The folder as its users append a file name to it: with its separator. Files of the
    // other system keep their back-slashes.
    const qsizetype separateur = std::max(fichier.lastIndexOf(u'\\'), fichier.lastIndexOf(u'/'));
    // For "/srv/base.x" the last separator is at 4, so the first 5 characters are kept, "/srv/".
    // With no separator both searches give -1 and the result is an empty string.
    l.RepertoireDeLecture = fichier.left(separateur + 1);
    l.DateGenerationTav = {};
    l.MessagesDAlerte = {};
    l.DateTimeProchainImportAutoTav = 0;
    l.ImportAutomatiqueDe = TI_TAV;
    l.IgnorerGAEV = false;
    l.MisEnPause = false;
}

void TParametresTachesAuto::EcrireInstantane(IFormatter *AFormateur) {
    TEcritureInstantane visiteur{AFormateur};
    ParcourirChamps(visiteur);
}

// Overwrites the fields directly, so a restore does not pass through the setters and takes no new
// snapshot.
void TParametresTachesAuto::LireInstantane(IFormatter *AFormateur) {
    TLectureInstantane visiteur{AFormateur};
    ParcourirChamps(visiteur);
}

template <class R>
void TParametresTachesAuto::RejouerExport(const TDictionnaireParametres &AParametres,
                                          const R (&AExports)[2],
                                          void (TParametresTachesAuto::*ASetter)(bool, const R &)) {
    const bool cs = AParametres.GetBooleen(u"CS"_s);
    // Has to be a copy: the setter compares its argument with the stored record, and keys written
    // straight into that record would leave it no difference to find.
    R e = AExports[cs];
    LireCles(AParametres, e);
    (this->*ASetter)(cs, e);
}

void TParametresTachesAuto::AppliquerModification(uint32_t ANumeroSetter,
                                                  const TDictionnaireParametres &AParametres) {
    switch (ANumeroSetter) {
    case cSetExportAutoDorvane:
        RejouerExport(AParametres, FExportAutoDorvane,
                      &TParametresTachesAuto::SetExportAutoDorvane);
        break;
    case cSetExportAutoSocleEnt:
        RejouerExport(AParametres, FExportAutoSocleEnt,
                      &TParametresTachesAuto::SetExportAutoSocleEnt);
        break;
    case cSetParametresLectureAuto: {
        // Copied for the same reason as in RejouerExport; fields whose keys are missing keep their
        // stored values and so are not listed as changed.
        TypeParametresLectureAutoTav l = FLectureAuto;
        LireEnumeration(AParametres, u"FQA"_s, l.FrequenceDActivation);
        AParametres.TryGetDateTime(u"HIM"_s, l.HeureImport);
        AParametres.TryGetCardinal(u"INT"_s, l.IntervalleDImport);
        AParametres.TryGetString(u"REP"_s, l.RepertoireDeLecture);
        for (int32_t i = 0; i < int32_t(l.DateGenerationTav.size()); ++i)
            AParametres.TryGetDateTime(CleNumerotee(u"DAT", i), l.DateGenerationTav[size_t(i)]);
        // Holds a value only when "ALT" is present, and is read only then.
        uint32_t alertes;
        if (AParametres.TryGetCardinal(u"ALT"_s, alertes))
            l.MessagesDAlerte =
                TMethodesEnsembleMessagesDAlerteImportAutoTav::CardinalEnEnsemble(alertes);
        AParametres.TryGetDateTime(u"DPI"_s, l.DateTimeProchainImportAutoTav);
        LireEnumeration(AParametres, u"IMP"_s, l.ImportAutomatiqueDe);
        AParametres.TryGetBooleen(u"GAEV"_s, l.IgnorerGAEV);
        AParametres.TryGetBooleen(u"RES"_s, l.ForcerAffectationRessources);
        AParametres.TryGetBooleen(u"MEP"_s, l.MisEnPause);
        // Through the setter, so a replayed change also takes a snapshot and is notified, provided
        // some field really differs.
        SetParametresLectureAuto(l);
        break;
    }
    case cSetInfoExportCasIdProduit: {
        TypeInfoExportCasIdProduit &c = FInfoExportCasIdProduit;
        AParametres.TryGetBooleen(u"IDPR"_s, c.RechercheParIdProduitServeur);
        AParametres.TryGetBooleen(u"IDPRHTTP"_s, c.RechercheParIdProduitHttp);
        LireEnumeration(AParametres, u"IDPD"_s, c.Destinataire);
        AParametres.TryGetString(u"IDPCR"_s, c.CodeRapprochement);
        AParametres.TryGetString(u"IDPURL"_s, c.UrlExport);
        AParametres.TryGetBooleen(u"IDPAUT"_s, c.ExportAutoActif);
        break;
    }
    case cSetExportAutoICal:
        // The number sits inside the keys, so all five exports are tried. For one without any key
        // the copy equals the stored record, and its setter returns without snapshot, notification
        // or publication.
        for (int32_t i = 0; i < NombreExportsICal; ++i) {
            TypeParametresExportAutoICal e = FExportAutoICal[i];
            AParametres.TryGetBooleen(CleNumerotee(u"AC", i), e.Activer);
            AParametres.TryGetBooleen(CleNumerotee(u"ON", i), e.ExportOnSave);
            AParametres.TryGetBooleen(CleNumerotee(u"HF", i), e.HeureFixe);
            AParametres.TryGetCardinal(CleNumerotee(u"HE", i), e.HeureExport);
            AParametres.TryGetDouble(CleNumerotee(u"PE", i), e.PeriodeExport.Valeur);
            SetExportAutoICal(i, e);
        }
        break;
    // A number that belongs to no setter is ignored.
    default: break;
    }
}
