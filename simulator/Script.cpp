#include "simulator/Script.h"

#include <algorithm>

#include "simulator/InitialSettings.h"

namespace sim {

Script& Script::where(std::string attribute, int value) {
    m_conditions.emplace_back(std::move(attribute), value);
    return *this;
}

Script& Script::answer(const std::string& parameters) {
    m_answers = true;
    m_parameters = parameters.empty() ? std::nullopt : std::optional(expand(Element::parse(parameters)));
    return *this;
}

bool Script::matches(const Request& request) const {
    return (!m_channel || *m_channel == request.channel()) &&
           std::all_of(m_conditions.begin(), m_conditions.end(),
                       [&](const auto& condition) { return request.number(condition.first) == condition.second; });
}

std::string Script::bytesFor(Answer answer) const {
    if (m_answers) {
        answer.code = kOk;
        answer.parameters = m_parameters;
    }
    answer.code = m_refusal.value_or(answer.code);
    answer.type = m_type.value_or(answer.type);
    answer.version = m_version.value_or(answer.version);
    const std::string bytes = m_raw ? *m_raw : answer.bytes();
    return m_garbage + bytes + (m_duplicates ? bytes : "");
}

}  // namespace sim
