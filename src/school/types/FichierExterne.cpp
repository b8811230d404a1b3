/*
 * Gives external-file operations their folder, their results and their errors. An operation's code
 * selects a translated text, to which a detail may be added; the same result object can be stored,
 * read back or raised as an exception. The two classes built over a base only borrow it: one
 * leaves the configuration to its descendants, the other tells who writes the physical files.
 */
#include "school/types/FichierExterne.h"

#include "data/base/BaseXi.h"
#include "data/net/NetXi.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"

#include <iterator>
#include <memory>

TAV_RESSOURCE(FichierExterne, RS_Code0, "Succès")
TAV_RESSOURCE(FichierExterne, RS_Code1, "Erreur indéterminée")
TAV_RESSOURCE(FichierExterne, RS_Code2, "Le fichier externe n'existe pas dans la base")
TAV_RESSOURCE(FichierExterne, RS_Code3, "Le fichier externe est utilisé par un autre processus")
TAV_RESSOURCE(FichierExterne, RS_Code4,
              "Le fichier physique est desynchronisé des informations de la base")
TAV_RESSOURCE(FichierExterne, RS_Code5, "Erreur de copie de flux")
TAV_RESSOURCE(FichierExterne, RS_Code6, "L'article n'existe pas dans la base")
TAV_RESSOURCE(FichierExterne, RS_Code7, "Erreur lors de la création des répertoires")
TAV_RESSOURCE(FichierExterne, RS_Code8, "Erreur lors du renommage du fichier physique")
TAV_RESSOURCE(FichierExterne, RS_Code9, "Erreur lors de la suppression du fichier physique")

QString TInfosGenreFichierExterne::RepertoireRacine() const {
    // An empty sub-folder counts as relative, and the size test guards the access to the second
    // character.
    const QString &sous = SousRepertoireGenre;
    // The forms another system's files may hold count as absolute too.
    const bool absolu = sous.startsWith(u'/') || (sous.size() >= 2 && sous[1] == u':') ||
                        sous.startsWith(QStringLiteral("\\\\"));
    return TPath::Make(absolu ? QString() : RepertoireRacinePrincipal, sous, true);
}

QString TResultatFichierExterne::MessageDuCode(uint8_t ACode) {
    // The position in the table is the code, so a new text goes at the end, at the index equal to
    // its code.
    static constexpr const TChaineRessource *textes[] = {
        &FichierExterne_RS_Code0, &FichierExterne_RS_Code1, &FichierExterne_RS_Code2,
        &FichierExterne_RS_Code3, &FichierExterne_RS_Code4, &FichierExterne_RS_Code5,
        &FichierExterne_RS_Code6, &FichierExterne_RS_Code7, &FichierExterne_RS_Code8,
        &FichierExterne_RS_Code9,
    };
    return ChargerChaineRessourceTraduite(ACode < std::size(textes) ? *textes[ACode]
                                                                    : FichierExterne_RS_Code1);
}

QString TResultatFichierExterne::GetMessage() {
    const QString texte = MessageDuCode(Code);
    // Code 5 with the detail "x.jpg" gives "Erreur de copie de flux (x.jpg)".
    return Detail.isEmpty() ? texte : Format(QStringLiteral("%s (%s)"), texte, Detail);
}

void TResultatFichierExterne::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    // The inherited fields come first, then the code and the detail; Deserialiser must read them
    // in this same order.
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->WriteCardinal(Code);
    AFormateur->WriteString(Detail);
}

void TResultatFichierExterne::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    // A stored 260 becomes 4.
    Code = uint8_t(AFormateur->ReadCardinal() & 0xFFu);
    Detail = AFormateur->ReadString();
}

void TResultatFichierExterne::LeverErreur(uint8_t ACode, const QString &ADetail) {
    const TPtr<TResultatFichierExterne> r = Creer<TResultatFichierExterne>();
    r->Code = ACode;
    r->Detail = ADetail;
    const std::unique_ptr<EResultat> e = r->CreerException();
    e->Relancer();
    throw *e; // not reached: Relancer raises the exception as its own class
}

TPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterne::CreerConfiguration() {
    // A descendant must override this; the message carries the name of the class that did not.
    throw EAbstractError(ClassName() + QStringLiteral(".CreerConfiguration"));
}

bool TControleurModificationFichierPhysique::EcritureFichiersPhysiques() {
    // A null base also answers true, and is tested before the call.
    return !(FBase && FBase->EtatStockage());
}

void DeclarerFichierExterne() { TResultatFichierExterne::DeclarerMetaInfoClasse(); }
