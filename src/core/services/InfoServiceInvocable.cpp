/*
 * Describes services, their methods and their parameters, and computes where each argument lies in
 * a call frame. A parameter leaves its value handling to its serialiser and adds its own offset,
 * modes and release rule. Once the serialisers are set, CalculerDisposition derives effective
 * modes, offsets, stack size and the floating-point mask; the readers of a method call it
 * themselves. Descriptions are written in a complete form, in a V1 form and as a trace, and
 * readers recompute the layout instead of taking it from the stream. Lists either own their
 * parameters or merely point to them.
 */
#include "core/services/InfoServiceInvocable.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"

#include <cstring>
#include <limits>

TAV_RESSOURCE(InfoServiceInvocable, RS_CheminInconnu,
              "Aucun paramètre ne correspond au chemin \"%s\"")
TAV_RESSOURCE(InfoServiceInvocable, RS_PasDeSerialisateur,
              "Le paramètre \"%s\" n'a pas de sérialiseur")
TAV_RESSOURCE(InfoServiceInvocable, RS_PasDeSerialisateurMethode,
              "Le paramètre \"%s\" de la méthode %s n'a pas de sérialiseur")
TAV_RESSOURCE(InfoServiceInvocable, RS_PasDeCouplage,
              "Le sérialiseur du paramètre \"%s\" ne se couple à aucun autre paramètre")
TAV_RESSOURCE(InfoServiceInvocable, RS_MethodeInexistante,
              "La méthode n° %d du service %s n'existe pas")
TAV_RESSOURCE(InfoServiceInvocable, RS_ObjetDAutreClasse,
              "Un objet de classe %s est arrivé où un objet de classe %s est attendu")

namespace {

// Parameter and method names are compared by the locale's rules, without regard to case.
bool MemeNom(const QString &A, const QString &B) {
    return ComparerTexteLocale(A, B, OptionComparaisonSansCasse) == 0;
}

// A description owned by its list or service: not auto-free, freed with Free.
template <class T> T *CreerObjetPossede() { return CreerPossede<T>().release(); }

// The content is written by a callback between the two tags; if it throws, the end tag is not
// written.
template <class F> void Element(IFormatter *AFormateur, const QString &ANom, F AEcrire) {
    AFormateur->WriteStartElement(ANom);
    AEcrire();
    AFormateur->WriteEndElement();
}

// Writes one element per bit set among the lowest three: a value of 5 gives modes 0 and 2, and 0
// gives no element.
void EcrireModes(IFormatter *AFormateur, TypeModesParametre AModes) {
    for (uint8_t m = 0; m < 3; ++m) {
        if (!(AModes & (1u << m))) continue;
        const auto mode = TypeModeParametre(m);
        Element(AFormateur, QStringLiteral("Mode"),
                [&] { AFormateur->GetMethodesParametrees()->Write(mode); });
    }
}

// Calls the format on the object itself, with the type known from the context, where WriteObject
// is used for serialisers whose class varies.
void EcrireDirectement(TClass AFormat, TObjetInterfacable *AObjet, IFormatter *AFormateur) {
    TCustomFormatSerialisation::Serialiser(AFormat, AObjet->CommeInterface(), AFormateur);
}

void LireDirectement(TClass AFormat, TObjetInterfacable *AObjet, IFormatter *AFormateur) {
    TCustomFormatSerialisation::Deserialiser(AFormat, AObjet->CommeInterface(), AFormateur);
}

// A new description read directly, appended once read: what a peer's counts make follows
// the bytes actually consumed.
template <class T> void LireEtAjouter(QList<T *> &AListe, TClass AFormat, IFormatter *AFormateur) {
    // The new object has an owner until it is complete: if reading throws it is freed, and the
    // list does not receive a half-read entry.
    TObjetPossede<T> lu = CreerPossede<T>();
    LireDirectement(AFormat, lu.get(), AFormateur);
    AListe.append(lu.release());
}

// The fewest bytes of the complete forms in the formatter's form, which bound their counts.
// A Boolean written alone takes a byte.
int64_t TailleMinimaleParametre(IFormatter *AFormateur) {
    const int64_t chaine = TailleMinimaleValeur(AFormateur, InfoType<QString>());
    // Nom, ModesAPriori, the serialiser's name, the two Booleans.
    return chaine + TailleMinimaleValeur(AFormateur, InfoType<uint8_t>()) + chaine + 2;
}

// Serves as the bound for the count of methods that TInfoServiceInvocable::Deserialiser reads.
int64_t TailleMinimaleMethode(IFormatter *AFormateur) {
    // Nom, AvecValeurRetour, AutorisationsSpeciales, the two counts.
    return TailleMinimaleValeur(AFormateur, InfoType<QString>()) + 1 +
           3 * TailleMinimaleValeur(AFormateur, InfoType<int32_t>());
}

} // namespace

// Rounds up, for values of zero or more: 5 to a multiple of 8 gives 12 / 8 * 8 = 8, and 16 stays
// 16. A multiple of zero or less leaves the value as it is, which also avoids a division by zero.
int64_t ArrondirAuMultiple(int64_t AValeur, int64_t AMultiple) {
    if (AMultiple <= 0) return AValeur;
    return (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

// Sizes are added up in 64 bits and narrowed here, so a total beyond 2147483647 raises the stream
// reading error instead of wrapping to a negative size.
int32_t TailleDansLesBornes(int64_t ATaille) {
    if (ATaille < 0 || ATaille > std::numeric_limits<int32_t>::max()) LeverErreurLectureFlux();
    return int32_t(ATaille);
}

// A null received class gives an empty name in the message.
void LeverObjetDAutreClasse(TClass ARecue, const QString &AAttendue) {
    throw EInvalidCast(
        Format(ChargerChaineRessourceTraduite(InfoServiceInvocable_RS_ObjetDAutreClasse),
               ARecue ? ARecue->ClassName() : QString(), AAttendue));
}

TConteneurParametre::~TConteneurParametre() = default;

// --- TInfoParametreServiceInvocable ---

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable() : TObjetInterfacable(false) {}

// The methods that need the serialiser go through here, so a parameter left without one raises an
// error with its name rather than a null access.
ISerialisateurParametre *TInfoParametreServiceInvocable::Ser() const {
    if (!Serialisateur)
        throw Exception(Format(
            ChargerChaineRessourceTraduite(InfoServiceInvocable_RS_PasDeSerialisateur), Nom));
    return Serialisateur.get();
}

// By value, the slot in the frame is the value; by reference, the slot holds the value's address,
// which is read and returned. Offset must have been computed first.
void *TInfoParametreServiceInvocable::AdresseValeur(TTrameAppel ATrame) const {
    uint8_t *emplacement = ATrame + Offset;
    if (!EstParReference()) return emplacement;
    void *adresse;
    std::memcpy(&adresse, emplacement, sizeof adresse);
    return adresse;
}

// Meant for a by-reference parameter: the mode is not tested, and on a by-value one the address
// would overwrite the value itself.
void TInfoParametreServiceInvocable::EcrireAdresseValeur(TTrameAppel ATrame, void *AAdresse) const {
    std::memcpy(ATrame + Offset, &AAdresse, sizeof AAdresse);
}

TConteneurParametre *TInfoParametreServiceInvocable::CreerConteneur() const {
    return Ser()->CreerConteneur(Nom);
}

// NePasLibererLaValeur can only withdraw the caller's permission to release: with ALiberer false
// nothing changes, and with ALiberer true the flag turns it to false. FinaliserValeur and
// LibererConteneur follow the same rule.
void TInfoParametreServiceInvocable::CopierValeur(const void *ASource, void *ADestination,
                                                  bool ALiberer) const {
    Ser()->CopierValeur(ASource, ADestination, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::FinaliserValeur(void *AAdresse, bool ALiberer) const {
    Ser()->FinaliserValeur(AAdresse, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::LibererConteneur(TConteneurParametre *AConteneur,
                                                      bool ALiberer) const {
    Ser()->LibererConteneur(AConteneur, ALiberer && !NePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::PreparerEntree(TTrameAppel ATrame,
                                                    TConteneurParametre *AConteneur) const {
    Ser()->PreparerEntree(ATrame, AConteneur);
}

void TInfoParametreServiceInvocable::TerminerSortie(TTrameAppel ATrame,
                                                    TConteneurParametre *AConteneur) const {
    Ser()->TerminerSortie(ATrame, AConteneur);
}

void TInfoParametreServiceInvocable::EcrireValeur(TConteneurParametre *AConteneur,
                                                  IFormatter *AFormateur, TClass AFormat,
                                                  bool AEntreeSortie) const {
    Ser()->EcrireValeur(AConteneur, AFormateur, AFormat, AEntreeSortie);
}

void TInfoParametreServiceInvocable::LireValeur(TConteneurParametre *AConteneur,
                                                IFormatter *AFormateur, TClass AFormat,
                                                bool AEntreeSortie) const {
    Ser()->LireValeur(AConteneur, AFormateur, AFormat, AEntreeSortie);
}

int32_t TInfoParametreServiceInvocable::TailleValeur() const { return Ser()->TailleValeur(); }
int32_t TInfoParametreServiceInvocable::Alignement() const { return Ser()->Alignement(); }
bool TInfoParametreServiceInvocable::EstTypeGere() const { return Ser()->EstTypeGere(); }
int32_t TInfoParametreServiceInvocable::NombreEmplacements() const {
    return Ser()->NombreEmplacements();
}

// A floating-point value passed by reference travels as an address, so its slot is not a
// floating-point one.
bool TInfoParametreServiceInvocable::EstFlottantEnRegistre() const {
    return !EstParReference() && Ser()->EstFlottant();
}

// Values fill whole 8-byte words: 1 byte takes 8, and 12 bytes take 16.
int64_t TInfoParametreServiceInvocable::TailleSurPile() const {
    return ArrondirAuMultiple(TailleValeur(), 8);
}

// The sizes that a general register holds as a value; 3, 5 or 12 bytes do not qualify.
bool TInfoParametreServiceInvocable::TailleStandard() const {
    const int32_t t = TailleValeur();
    return t == 1 || t == 2 || t == 4 || t == 8;
}

// A managed type, even of 8 bytes, is returned through an address and not in the register.
bool TInfoParametreServiceInvocable::RenvoyeDansRegistre() const {
    return TailleStandard() && !EstTypeGere();
}

// Offset and Modes are left out, since CalculerDisposition derives them again. The order of the
// fields must stay that of Deserialiser.
void TInfoParametreServiceInvocable::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    AFormateur->WriteString(Nom);
    AFormateur->WriteByte(ModesAPriori);
    AFormateur->WriteObject(Serialisateur.get(), AFormat);
    AFormateur->WriteBoolean(NePasLibererLaValeur);
    AFormateur->WriteBoolean(PlusieursParametres);
}

// Sets the declared modes alone; Modes and Offset have no usable value until the owning method
// computes its layout.
void TInfoParametreServiceInvocable::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    Nom = AFormateur->ReadString();
    ModesAPriori = AFormateur->ReadByte();
    Serialisateur = Interroger<ISerialisateurParametre>(AFormateur->ReadObject(AFormat));
    NePasLibererLaValeur = AFormateur->ReadBoolean();
    PlusieursParametres = AFormateur->ReadBoolean();
}

namespace {
// V1 offsets are 8 less than those of the frame: 40 is written as 32. Zero, the place of a result
// returned in a register, stays zero and so does not become -8.
int32_t OffsetV1(int32_t AOffset) { return AOffset == 0 ? 0 : AOffset - 8; }
} // namespace

// Differs from Serialiser in two ways: it writes an offset chosen by the caller, and the effective
// modes in place of the declared ones.
void TInfoParametreServiceInvocable::EcrireV1(IFormatter *AFormateur, TClass AFormat,
                                              int32_t AOffset) {
    AFormateur->WriteString(Nom);
    AFormateur->WriteLongInt(AOffset);
    AFormateur->WriteByte(Modes);
    AFormateur->WriteObject(Serialisateur.get(), AFormat);
    AFormateur->WriteBoolean(NePasLibererLaValeur);
    AFormateur->WriteBoolean(PlusieursParametres);
}

void TInfoParametreServiceInvocable::LireV1(IFormatter *AFormateur, TClass AFormat) {
    Nom = AFormateur->ReadString();
    // The offset is read to move past it and dropped; for a method's parameter CalculerDisposition
    // sets it afterwards.
    AFormateur->ReadLongInt();
    // The stream holds effective modes, which become the declared ones here. Computing the layout
    // from them gives the same modes again, as a parameter already turned into a plain input stays
    // one.
    ModesAPriori = AFormateur->ReadByte();
    Serialisateur = Interroger<ISerialisateurParametre>(AFormateur->ReadObject(AFormat));
    NePasLibererLaValeur = AFormateur->ReadBoolean();
    PlusieursParametres = AFormateur->ReadBoolean();
}

void TInfoParametreServiceInvocable::SerialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) {
    EcrireV1(AFormateur, AFormat, OffsetV1(Offset));
}

void TInfoParametreServiceInvocable::DeserialiserGeneriqueV1(IFormatter *AFormateur,
                                                             TClass AFormat) {
    LireV1(AFormateur, AFormat);
}

// The offset of a sub-parameter is written as it is, without the shift of 8 applied to a parameter
// of the frame.
void TInfoParametreServiceInvocable::SerialiserSousParametre(IFormatter *AFormateur,
                                                             TClass AFormat) {
    EcrireV1(AFormateur, AFormat, Offset);
}

void TInfoParametreServiceInvocable::DeserialiserSousParametre(IFormatter *AFormateur,
                                                               TClass AFormat) {
    LireV1(AFormateur, AFormat);
}

// Unlike the two other forms, shows both declared and effective modes, which lets a reader see
// where the layout changed a reference into a value.
void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    Element(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->WriteString(ClassName()); });
    Element(AFormateur, QStringLiteral("Nom"), [&] { AFormateur->WriteString(Nom); });
    Element(AFormateur, QStringLiteral("Offset"), [&] { AFormateur->WriteLongInt(Offset); });
    Element(AFormateur, QStringLiteral("ModesAPriori"),
            [&] { EcrireModes(AFormateur, ModesAPriori); });
    Element(AFormateur, QStringLiteral("Modes"), [&] { EcrireModes(AFormateur, Modes); });
    Element(AFormateur, QStringLiteral("Serialisateur"),
            [&] { AFormateur->WriteObject(Serialisateur.get(), AFormat); });
    Element(AFormateur, QStringLiteral("NePasLibererLaValeur"),
            [&] { AFormateur->WriteBoolean(NePasLibererLaValeur); });
    Element(AFormateur, QStringLiteral("PlusieursParametres"),
            [&] { AFormateur->WriteBoolean(PlusieursParametres); });
}

// --- TypeListeInfoParametresServiceInvocable ---

TypeListeInfoParametresServiceInvocable::TypeListeInfoParametresServiceInvocable(
    const TypeListeInfoParametresServiceInvocable &AAutre)
    : FInfoParametres(AAutre.FInfoParametres) {}

// The copy shares the parameters without owning them, so it must not be used after their owner has
// freed them.
TypeListeInfoParametresServiceInvocable &TypeListeInfoParametresServiceInvocable::operator=(
    const TypeListeInfoParametresServiceInvocable &AAutre) {
    // Without this test, assigning a list to itself would empty it, and free the entries if it
    // owns them.
    if (this != &AAutre) {
        Vider();
        FInfoParametres = AAutre.FInfoParametres;
        FProprietaireInfoParametres = false;
    }
    return *this;
}

TypeListeInfoParametresServiceInvocable::~TypeListeInfoParametresServiceInvocable() { Vider(); }

// Ownership covers the whole list: entries added earlier with AjouterInfoParametre will be freed
// with the new ones.
void TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t ANombreParametres) {
    FProprietaireInfoParametres = true;
    for (int32_t i = 0; i < ANombreParametres; ++i)
        FInfoParametres.append(CreerObjetPossede<TInfoParametreServiceInvocable>());
}

// Does not change who owns the entries: the list frees the added parameter later only if it is
// already an owner.
void TypeListeInfoParametresServiceInvocable::AjouterInfoParametre(
    TInfoParametreServiceInvocable *AInfoParametre) {
    FInfoParametres.append(AInfoParametre);
}

void TypeListeInfoParametresServiceInvocable::Vider() {
    // The list is emptied before the entries are freed, so it never shows a freed parameter while
    // Free runs.
    const QList<TInfoParametreServiceInvocable *> entrees = std::exchange(FInfoParametres, {});
    if (FProprietaireInfoParametres)
        for (TInfoParametreServiceInvocable *p : entrees) p->Free();
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter *AFormateur,
                                                         TClass AFormat) const {
    AFormateur->WriteLongInt(Nombre());
    for (TInfoParametreServiceInvocable *p : FInfoParametres)
        EcrireDirectement(AFormat, p, AFormateur);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    // Must come before the ownership flag is set: a list that merely pointed to its entries would
    // otherwise free those of another owner.
    Vider();
    FProprietaireInfoParametres = true;
    // The count is bounded by the smallest size an entry can have, so it cannot ask for far more
    // entries than the data could hold.
    const int32_t n = LireNombreBorne(AFormateur, TailleMinimaleParametre(AFormateur));
    for (int32_t i = 0; i < n; ++i) LireEtAjouter(FInfoParametres, AFormat, AFormateur);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter *AFormateur,
                                                                  TClass AFormat) const {
    for (TInfoParametreServiceInvocable *p : FInfoParametres)
        Element(AFormateur, QStringLiteral("Parametre"),
                [&] { EcrireDirectement(AFormat, p, AFormateur); });
}

// Resolves a dotted path one level at a time. For "A.B", the parameter A is sought here and "B" is
// handed to A's serialiser; A is then appended after what that call returned. The outermost
// parameter is thus last, and for a path without a dot the list has one entry. The result owns
// nothing and is valid as long as the description is.
TypeListeInfoParametresServiceInvocable
TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(const QString &AChemin) const {
    const qsizetype point = AChemin.indexOf(u'.');
    const QString nom = point < 0 ? AChemin : AChemin.left(point);
    TInfoParametreServiceInvocable *trouve = nullptr;
    for (TInfoParametreServiceInvocable *p : FInfoParametres)
        if (MemeNom(p->Nom, nom)) {
            // The first match wins when two names differ only in case.
            trouve = p;
            break;
        }
    TPtr<ISerialisateurAvecSousParametres> sousParametres;
    // An unknown name and a path that goes into a parameter without sub-parameters give the same
    // error. The interface is requested just for a dotted path, so sousParametres is set whenever
    // it is used below.
    if (!trouve || (point >= 0 && !Supports(trouve->Serialisateur, sousParametres)))
        throw Exception(
            Format(ChargerChaineRessourceTraduite(InfoServiceInvocable_RS_CheminInconnu), AChemin));
    TypeListeInfoParametresServiceInvocable r;
    if (point >= 0) {
        // Each level names the whole path it was given.
        try {
            r = sousParametres->GetListeInfoParametreDeNom(AChemin.mid(point + 1));
        } catch (const Exception &) {
            throw Exception(Format(
                ChargerChaineRessourceTraduite(InfoServiceInvocable_RS_CheminInconnu), AChemin));
        }
    }
    r.AjouterInfoParametre(trouve);
    return r;
}

void TypeInfoCouplageParametresServiceInvocable::SerialiserPourTrace(IFormatter *AFormateur) const {
    Element(AFormateur, QStringLiteral("CheminParamUtilisateur"),
            [&] { AFormateur->WriteString(CheminParamUtilisateur); });
    Element(AFormateur, QStringLiteral("CheminParamUtilise"),
            [&] { AFormateur->WriteString(CheminParamUtilise); });
}

// --- TInfoMethodeServiceInvocable ---

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable() : TObjetInterfacable(false) {}

void TInfoMethodeServiceInvocable::Destroy() {
    InfoParametres.Vider();
    TObjetInterfacable::Destroy();
}

TypeListeInfoParametresServiceInvocable
TInfoMethodeServiceInvocable::GetListeInfoParametreDeNom(const QString &AChemin) const {
    return InfoParametres.GetListeInfoParametreDeNom(AChemin);
}

TInfoParametreServiceInvocable *
TInfoMethodeServiceInvocable::GetInfoParametreDeChemin(const QString &AChemin) const {
    // Index 0 is the end of the path, since each level appends its own parameter after the deeper
    // ones.
    return GetListeInfoParametreDeNom(AChemin)[0];
}

// Replacing a serialiser can change sizes and modes, so CalculerDisposition must be run after it.
void TInfoMethodeServiceInvocable::AffecterSerialisateurParametre(
    const QString &AChemin, const TPtr<ISerialisateurParametre> &ASerialisateur) {
    GetInfoParametreDeChemin(AChemin)->Serialisateur = ASerialisateur;
}

// Makes the serialiser of the first parameter depend on the second, and records the two paths so
// that Serialiser can write them. Both paths are resolved first: an unknown one throws before
// anything has changed.
void TInfoMethodeServiceInvocable::AjouterCouplage(const QString &ACheminParamUtilisateur,
                                                   const QString &ACheminParamUtilise) {
    const TypeListeInfoParametresServiceInvocable utilisateur =
        GetListeInfoParametreDeNom(ACheminParamUtilisateur);
    const TypeListeInfoParametresServiceInvocable utilise =
        GetListeInfoParametreDeNom(ACheminParamUtilise);
    TPtr<ISerialisateurAvecCouplage> couplage;
    if (!Supports(utilisateur[0]->Serialisateur, couplage))
        throw Exception(
            Format(ChargerChaineRessourceTraduite(InfoServiceInvocable_RS_PasDeCouplage),
                   ACheminParamUtilisateur));
    // The used parameter is passed with its whole chain of enclosing parameters, not just the last
    // one. The pair is recorded after this call, so a refused coupling is not written out later.
    couplage->Coupler(utilise);
    InfoCouplages.append(TypeInfoCouplageParametresServiceInvocable::Create(ACheminParamUtilisateur,
                                                                            ACheminParamUtilise));
}

// False as well for a method marked as having a result but whose parameter list is still empty.
bool TInfoMethodeServiceInvocable::ResultatDansRegistre() const {
    return AvecValeurRetour && NombreParametres() > 0 && GetInfoParametre(0)->RenvoyeDansRegistre();
}

// Computes effective modes, offsets, stack size and mask from the serialisers and declared modes.
// Every parameter needs a serialiser, and the call must be repeated after a change to either. With
// an int32_t by value then a by-reference parameter, and no result, they go 8 and 16 bytes after
// the header; the 24 bytes used become a TaillePile of 32.
void TInfoMethodeServiceInvocable::CalculerDisposition() {
    for (TInfoParametreServiceInvocable *p : InfoParametres.FInfoParametres) {
        if (!p->Serialisateur)
            throw Exception(Format(
                ChargerChaineRessourceTraduite(InfoServiceInvocable_RS_PasDeSerialisateurMethode),
                p->Nom, Nom));
        // Starts again from the declared modes, so that a second computation does not build on the
        // changes made by the first.
        p->Modes = p->ModesAPriori;
        // A const value that fits a register travels as a value.
        if (p->Modes == (mpEntrant | mpParReference) && p->TailleStandard()) p->Modes = mpEntrant;
    }
    // The self slot comes first after the header, and the parameters follow it.
    OffsetInterface = TailleEnteteTrame;
    // The whole frame, with the room its allocation takes to align it, stays within 32 bits.
    const auto tailleTrame = [](int64_t ATaille) {
        return TailleDansLesBornes(ATaille + TailleEnteteTrame + 16) - TailleEnteteTrame - 16;
    };
    int64_t taille = 8; // the self slot
    // Places a parameter at the current end, then moves the end: 8 bytes for an address whatever
    // the size of the value, otherwise the value rounded up to whole words, so 12 bytes move it by
    // 16.
    const auto placer = [&](TInfoParametreServiceInvocable *p) {
        p->Offset = tailleTrame(taille) + TailleEnteteTrame;
        taille = tailleTrame(taille + (p->EstParReference() ? 8 : p->TailleSurPile()));
    };
    int32_t premier = 0;
    bool resultatEnRegistre = false;
    // The result, when there is one, is parameter 0 and is settled before the others.
    if (AvecValeurRetour && NombreParametres() > 0) {
        TInfoParametreServiceInvocable *r = GetInfoParametre(0);
        if (r->RenvoyeDansRegistre()) {
            resultatEnRegistre = true;
            // A register result takes no argument slot: it is found in word 0 of the frame. Its
            // reference bit is removed below, so that AdresseValeur answers that word and does not
            // read it as an address.
            r->Offset = 0;
            if (r->Modes == (mpSortant | mpParReference)) r->Modes = mpSortant;
        } else {
            // Any other result is passed as a hidden argument just after self, and pushes the
            // other parameters one slot further.
            placer(r);
        }
        premier = 1;
    }
    for (int32_t i = premier; i < NombreParametres(); ++i) placer(GetInfoParametre(i));
    // The four register slots are reserved even when fewer are used, hence at least 32 bytes.
    // Above that the size is a multiple of 16: with four one-word parameters, 40 bytes become 48.
    TaillePile = taille < 32 ? 32 : tailleTrame(ArrondirAuMultiple(taille, 16));

    // The four register slots: self (bit 1), then one bit per slot a parameter takes.
    MasqueSse = 0;
    uint32_t bit = 2;
    // Stops once the bit passes 8, the fourth slot. A register result is skipped as it takes none.
    // For an integer then two doubles, one slot each, bits 4 and 8 are set and the mask is 12.
    for (int32_t i = resultatEnRegistre ? 1 : 0; i < NombreParametres() && bit <= 8; ++i) {
        TInfoParametreServiceInvocable *p = GetInfoParametre(i);
        if (p->EstFlottantEnRegistre()) MasqueSse = uint8_t(MasqueSse | bit);
        // A parameter that takes several slots moves the following ones by as many; its own bit is
        // that of its first slot.
        bit <<= p->NombreEmplacements();
    }
}

// Stack size, interface offset and mask are not written, because Deserialiser computes them again
// from the parameters.
void TInfoMethodeServiceInvocable::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    AFormateur->WriteString(Nom);
    AFormateur->WriteBoolean(AvecValeurRetour);
    AFormateur->WriteLongInt(AutorisationsSpeciales);
    InfoParametres.Serialiser(AFormateur, AFormat);
    AFormateur->WriteLongInt(int32_t(InfoCouplages.size()));
    for (const TypeInfoCouplageParametresServiceInvocable &c : InfoCouplages) {
        AFormateur->WriteString(c.CheminParamUtilisateur);
        AFormateur->WriteString(c.CheminParamUtilise);
    }
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    Nom = AFormateur->ReadString();
    AvecValeurRetour = AFormateur->ReadBoolean();
    AutorisationsSpeciales = AFormateur->ReadLongInt();
    InfoParametres.Deserialiser(AFormateur, AFormat);
    // Needs the parameters and AvecValeurRetour, both read above. A parameter that arrived without
    // a serialiser is refused here, with its name and the method's, before couplings are looked
    // at.
    CalculerDisposition();
    // AjouterCouplage appends, so couplings left from an earlier reading must go first.
    InfoCouplages.clear();
    // Two strings of at least their 4-byte count each.
    const int32_t n = LireNombreBorne(AFormateur, 8);
    for (int32_t i = 0; i < n; ++i) {
        const QString utilisateur = AFormateur->ReadString();
        const QString utilise = AFormateur->ReadString();
        // Goes through AjouterCouplage rather than filling the list, since the serialisers just
        // read must be linked again; a path that matches no parameter makes the reading fail.
        AjouterCouplage(utilisateur, utilise);
    }
}

// The V1 form carries the computed stack size, register result and interface offset, but neither
// AvecValeurRetour nor the couplings.
void TInfoMethodeServiceInvocable::SerialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) {
    AFormateur->WriteString(Nom);
    AFormateur->WriteLongInt(TaillePile);
    AFormateur->WriteBoolean(ResultatDansRegistre());
    AFormateur->WriteLongInt(AutorisationsSpeciales);
    AFormateur->WriteLongInt(OffsetV1(OffsetInterface));
    InfoParametres.Serialiser(AFormateur, AFormat);
}

// Reads past the stack size, the register flag and the interface offset without keeping them, as
// the layout is computed afresh at the end.
void TInfoMethodeServiceInvocable::DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) {
    Nom = AFormateur->ReadString();
    AFormateur->ReadLongInt();
    AFormateur->ReadBoolean();
    AutorisationsSpeciales = AFormateur->ReadLongInt();
    AFormateur->ReadLongInt();
    InfoParametres.Deserialiser(AFormateur, AFormat);
    // Exactly: a parameter named "result" in another case is no result.
    AvecValeurRetour =
        InfoParametres.Nombre() > 0 && InfoParametres[0]->Nom == QLatin1String("Result");
    InfoCouplages.clear();
    // Comes after AvecValeurRetour is deduced, because the first parameter is placed differently
    // when it is the result.
    CalculerDisposition();
}

// Includes the computed values TaillePile, OffsetInterface and MasqueSse, so that a trace shows
// the layout in use.
void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    Element(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->WriteString(ClassName()); });
    Element(AFormateur, QStringLiteral("Nom"), [&] { AFormateur->WriteString(Nom); });
    Element(AFormateur, QStringLiteral("AvecValeurRetour"),
            [&] { AFormateur->WriteBoolean(AvecValeurRetour); });
    Element(AFormateur, QStringLiteral("TaillePile"),
            [&] { AFormateur->WriteLongInt(TaillePile); });
    Element(AFormateur, QStringLiteral("AutorisationsSpeciales"),
            [&] { AFormateur->WriteLongInt(AutorisationsSpeciales); });
    Element(AFormateur, QStringLiteral("OffsetInterface"),
            [&] { AFormateur->WriteLongInt(OffsetInterface); });
    Element(AFormateur, QStringLiteral("MasqueSse"), [&] { AFormateur->WriteByte(MasqueSse); });
    Element(AFormateur, QStringLiteral("Parametres"),
            [&] { InfoParametres.SerialiserPourTrace(AFormateur, AFormat); });
    Element(AFormateur, QStringLiteral("InfoCouplages"), [&] {
        for (const TypeInfoCouplageParametresServiceInvocable &c : InfoCouplages)
            Element(AFormateur, QStringLiteral("InfoCouplage"),
                    [&] { c.SerialiserPourTrace(AFormateur); });
    });
}

// --- TInfoServiceInvocable ---

TInfoServiceInvocable::TInfoServiceInvocable() : TObjetInterfacable(true) {}

void TInfoServiceInvocable::Destroy() {
    // Frees the methods, and each of them frees its parameters in its own Destroy.
    DefinirNombreMethodes(0);
    TObjetInterfacable::Destroy();
}

// Methods are removed from or added at the end, so those that remain keep their position, which is
// how callers designate them. Pointers to removed methods are no longer valid; added ones are
// blank until filled.
void TInfoServiceInvocable::DefinirNombreMethodes(int32_t ANombre) {
    while (Methodes.size() > ANombre) Methodes.takeLast()->Free();
    while (Methodes.size() < ANombre)
        Methodes.append(CreerObjetPossede<TInfoMethodeServiceInvocable>());
}

// Returns the first match, or null if there is none. The search covers positions 0 to 2 too, which
// MethodeServiceVerifiee refuses.
TInfoMethodeServiceInvocable *TInfoServiceInvocable::GetMethodeDeNom(const QString &ANom) {
    for (TInfoMethodeServiceInvocable *m : Methodes)
        if (MemeNom(m->Nom, ANom)) return m;
    return nullptr;
}

// Looks at effective modes, so the layouts must have been computed. In strict mode any output
// counts; otherwise a parameter that is both input and output is accepted. A method with a result
// described as pure output gives false in both cases.
bool TInfoServiceInvocable::SansParametreSortant(bool AStrict) {
    for (const TInfoMethodeServiceInvocable *m : Methodes)
        for (const TInfoParametreServiceInvocable *p : m->InfoParametres.FInfoParametres)
            if ((p->Modes & mpSortant) && (AStrict || !(p->Modes & mpEntrant))) return false;
    return true;
}

void TInfoServiceInvocable::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    AFormateur->WriteGUID(Guid);
    AFormateur->WriteString(NomService);
    AFormateur->WriteLongInt(NombreMethodes());
    // The position of a method in the stream is its call position, so the order must be kept.
    for (TInfoMethodeServiceInvocable *m : Methodes) EcrireDirectement(AFormat, m, AFormateur);
}

void TInfoServiceInvocable::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    Guid = AFormateur->ReadGUID();
    NomService = AFormateur->ReadString();
    // Methods from an earlier reading are freed before the new ones are appended; without this the
    // positions would be shifted.
    DefinirNombreMethodes(0);
    const int32_t n = LireNombreBorne(AFormateur, TailleMinimaleMethode(AFormateur));
    // Each method computes its own layout while it is read, so the service has nothing left to
    // derive.
    for (int32_t i = 0; i < n; ++i) LireEtAjouter(Methodes, AFormat, AFormateur);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) {
    Element(AFormateur, QStringLiteral("GuidService"), [&] { AFormateur->WriteGUID(Guid); });
    Element(AFormateur, QStringLiteral("NomService"), [&] { AFormateur->WriteString(NomService); });
    // No count is written here: the trace delimits the methods by their elements.
    Element(AFormateur, QStringLiteral("Methodes"), [&] {
        for (TInfoMethodeServiceInvocable *m : Methodes)
            Element(AFormateur, QStringLiteral("Methode"),
                    [&] { EcrireDirectement(AFormat, m, AFormateur); });
    });
}

// Gives the method at a position that a service call may use. Positions 0 to 2 belong to the base
// interface and are refused like those past the end, so with 5 methods only 3 and 4 pass. A null
// description raises the same exception, with an empty service name.
TInfoMethodeServiceInvocable *MethodeServiceVerifiee(IInfoServiceInvocable *ADescription,
                                                     int32_t APosition) {
    if (!ADescription || APosition < 3 || APosition >= ADescription->NombreMethodes())
        throw EMethodeServiceInexistante(
            Format(ChargerChaineRessourceTraduite(InfoServiceInvocable_RS_MethodeInexistante),
                   APosition, ADescription ? ADescription->GetNomService() : QString()));
    return ADescription->GetMethode(APosition);
}
